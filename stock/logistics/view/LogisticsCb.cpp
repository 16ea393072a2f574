/*
 * Narrows the second unit's list by the first unit's text and defines the combo specs for both
 * units.
 */
#include "stock/logistics/view/LogisticsCb.h"

#include "product/entity/fields/QelEdit.h"
#include "stock/view/StockCaptionIds.h"

QString CNazOrgStruktPov2Cb::GetListFilter() const
{
    const QString parent = QelComboText(m_pParentCombo);
    // Without a first unit the second condition is empty, leaving just the inherited filter.
    return QelJoinConditions(
        {CNazOrgStruktCb::GetListFilter(),
         parent.isEmpty() ? parent : QelEquals(QStringLiteral("OrgStruktVys.NazOrgStrukt"), parent)});
}

namespace QelComboSpecs {
constexpr C NazOrgStruktPov1 = OrgUnit("NazOrgStrukt1", kCapOjPov1, QelComboOf<CNazOrgStruktCb>);
constexpr C NazOrgStruktPov2 = OrgUnit("NazOrgStrukt2", kCapOjPov2, QelComboOf<CNazOrgStruktPov2Cb>);
} // namespace QelComboSpecs
