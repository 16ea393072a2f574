#pragma once

#include "app/entity/QelEditMember.h"
#include "registers/contracts/view/ContractsTemplateIds.h"

namespace QelEditSpecs {
inline constexpr E NazSmlouvy{"NazSmlouvy", 4563, "Název smlouvy", 7716, kTplSmlouvyList};
inline constexpr E NazSmlouvyExt{.flags = kS};
} // namespace QelEditSpecs

// The name of a contract.
using CNazSmlouvyEd = CQelRelinkingEditOf<QelEditSpecs::NazSmlouvy>;

// A contract's name on the forms of a processor's needs and service states: it links the row to
// the contract or lets the contract go, and a contract typed in on such a form is concluded of
// the other kind between the processor's organisation and the supplier the form names.
class CNazSmlouvyExtEd : public CQelEditOf<QelEditSpecs::NazSmlouvyExt, CNazSmlouvyEd>
{
public:
    using CQelEditOf::CQelEditOf;
    bool CommitValue() override;
};
