/*
 * Narrows the combo's offered values to the parameter of the report row being edited; the text and
 * number variants share this filter and the SitParHodn table.
 */
#include "notify/reports/view/HodnParCb.h"

#include "notify/reports/RsHlasPar.h"

QString CHodnParCb::GetListFilter() const
{
    // The row is recognised by its type: with m_nSitPar 7 the filter becomes "SitParHodn.nSitPar =
    // 7", while another recordset, or none, keeps the base filter.
    if (const auto* parameter = dynamic_cast<CRsHlasPar*>(GetFormRecordset()))
        return QStringLiteral("SitParHodn.nSitPar = ") + QString::number(parameter->m_nSitPar);
    return CQelComboMember::GetListFilter();
}

namespace QelComboSpecs {
constexpr C HodnParText{.column = "HodnParText",
                        .listTable = "SitParHodn",
                        .flags = C::kEmpty | C::kKeyedList,
                        .listSort = "PorSitParHodn, HodnParText",
                        .listSet = QelListOf<CRsSitParHodnText>,
                        .create = QelComboOf<CHodnParCb>};
constexpr C HodnParNum{.column = "HodnParNum",
                       .listTable = "SitParHodn",
                       .flags = C::kEmpty | C::kKeyedList,
                       .listSort = "PorSitParHodn, HodnParNum",
                       .listSet = QelListOf<CRsSitParHodnNum>,
                       .create = QelComboOf<CHodnParCb>};
} // namespace QelComboSpecs
