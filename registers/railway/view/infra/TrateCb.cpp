/*
 * Defines the line combo, whose list filter comes from CQelComboMember when a scope combo is set
 * and from CQelComboBox directly when there is none.
 */
#include "registers/railway/view/infra/TrateCb.h"

QString CIdeTrateCb::GetListFilter() const
{
    return m_pScopeCombo ? CQelComboMember::GetListFilter() : CQelComboBox::GetListFilter();
}

namespace QelComboSpecs {
constexpr C IdeTrate{.column = "IdeTrate",
                     .listTable = "InfraTrate",
                     .flags = C::kEmpty,
                     .listSet = QelListOf<CRsInfraTrate>,
                     .scope = &ScopeInfraTrate,
                     .create = QelComboOf<CIdeTrateCb>};
} // namespace QelComboSpecs
