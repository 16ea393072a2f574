/*
 * Declares a combo box whose list depends on the form's current row, and two specifications, for
 * text and for numeric values, that create it over the same table.
 */
#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "notify/RsSitParHodn.h"

// A value offered for a situation-report parameter: on a report's parameter row only that
// parameter's values.
class CHodnParCb : public CQelComboMember
{
public:
    using CQelComboMember::CQelComboMember;
    // Reads the parameter when it is called, so the result follows the form's row at that moment.
    QString GetListFilter() const override;
};

namespace QelComboSpecs {
// The values are offered in their defined order first, and by the value itself where that order is
// equal.
inline constexpr C HodnParText{.column = "HodnParText",
                               .listTable = "SitParHodn",
                               .flags = C::kEmpty | C::kKeyedList,
                               .listSort = "PorSitParHodn, HodnParText",
                               .listSet = QelListOf<CRsSitParHodnText>,
                               .create = QelComboOf<CHodnParCb>};
inline constexpr C HodnParNum{.column = "HodnParNum",
                              .listTable = "SitParHodn",
                              .flags = C::kEmpty | C::kKeyedList,
                              .listSort = "PorSitParHodn, HodnParNum",
                              .listSet = QelListOf<CRsSitParHodnNum>,
                              .create = QelComboOf<CHodnParCb>};
} // namespace QelComboSpecs
