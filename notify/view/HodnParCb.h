#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "notify/RsSitParHodn.h"

namespace QelComboSpecs {
inline constexpr C HodnParText{
    "HodnParText", 0, nullptr, nullptr, "SitParHodn", C::kEmpty | C::kKeyedList, "PorSitParHodn, HodnParText"};
inline constexpr C HodnParNum{
    "HodnParNum", 0, nullptr, nullptr, "SitParHodn", C::kEmpty | C::kKeyedList, "PorSitParHodn, HodnParNum"};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

// A value offered for a situation-report parameter: on a report's parameter row only that
// parameter's values.
template <const SQelComboSpec& S, class ListSet> class CHodnParOf : public CQelComboOf<S, ListSet>
{
public:
    using CQelComboOf<S, ListSet>::CQelComboOf;
    QString GetListFilter() const override;
};

using CHodnParTextCb = CHodnParOf<QS::HodnParText, CRsSitParHodnText>;
using CHodnParNumCb = CHodnParOf<QS::HodnParNum, CRsSitParHodnNum>;
