/*
 * Decides whether the node combo may be left empty from the installation's node designation and
 * the user's rights. A request to forbid the empty value passes through unchanged, as does any
 * request when there is no user or the user lacks the node right.
 */
#include "product/entity/fields/NazUzluQueryCb.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrUser.h"
#include "product/core/QelShellApp.h"

void CNazUzluQueryCb::SetAllowEmpty(bool allowEmpty)
{
    const CZyrUser* user = ZyrGetUser();
    if (allowEmpty && user && user->HasNodeRight()) {
        CZyrCore* core = ZyrAppCore();
        const auto* context = dynamic_cast<CQelShellContext*>(core ? core->GetParamGlobal() : nullptr);
        const int designation = context ? context->GetNodeDesignation() : -1;
        const auto has = [user](int right) { return user->HasRight(right); };
        // Without a context the designation is -1, which matches no case below, so the empty value
        // is refused.
        allowEmpty = (designation == 0 || designation == 1) && has(CZyrUser::kNodeTpkvDirectorate) &&
                     has(CZyrUser::kNodeEmergencyStocks);
        // Designation 2 with the directorate right ends with whatever kNodeQmt gives; without the
        // directorate right the false from the step above stands.
        if ((designation == 2 || designation == 3) && has(CZyrUser::kNodeTpkvDirectorate))
            allowEmpty = has(CZyrUser::kNodeQmt);
        if ((designation == 4 || designation == 5) && has(CZyrUser::kNodeZukaHeadquarters))
            allowEmpty = has(CZyrUser::kNodeZukaBranch) || allowEmpty;
    }
    CQelKeyComboMember::SetAllowEmpty(allowEmpty);
}

namespace QelComboSpecs {
constexpr C NazUzluQuery = NodeByName(QelComboOf<CNazUzluQueryCb>);
} // namespace QelComboSpecs
