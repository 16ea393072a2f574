#pragma once

#include "product/entity/fields/QelEditMember.h"

// The name of a contract, and the same on the forms of a processor's needs and service states.
namespace QelEditSpecs {
extern const E NazSmlouvy;
extern const E NazSmlouvyExt;
} // namespace QelEditSpecs

// A contract's name on the forms of a processor's needs and service states: it links the row to
// the contract or lets the contract go, and a contract typed in on such a form is concluded of
// the other kind between the processor's organisation and the supplier the form names.
class CNazSmlouvyExtEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    bool CommitValue() override;
};
