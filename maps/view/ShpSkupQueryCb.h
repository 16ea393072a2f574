#pragma once

#include "app/entity/QelQueryCombo.h"
#include "maps/RsShpSkup.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeShpSkup{"ShpSkup", kScopeNode};
inline constexpr C NazShpSkupQuery{"NazShpSkup",      0, nullptr, nullptr, nullptr, C::kNoSelectionCheck, "NazShpSkup",
                                   "ShpSkup.nShpSkup"};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

using CNazShpSkupQueryCb =
    CQelQueryComboOf<QS::NazShpSkupQuery, QS::ScopeShpSkup, CRsShpSkup, CZyrComboBoxWithN, CRsShpSkup>;
