#pragma once

#include "app/entity/QelEditMember.h"

// A contract's name on the forms of a processor's needs and service states: it links the row to
// the contract or lets the contract go, and a contract typed in on such a form is concluded of
// the other kind between the processor's organisation and the supplier the form names.
class CNazSmlouvyExtEd : public CQelEditOf<QelEditSpecs::NazSmlouvyExt, CNazSmlouvyEd>
{
public:
    using CQelEditOf::CQelEditOf;
    bool CommitValue() override;
};
