#pragma once

#include "app/entity/QelQueryCombo.h"
#include "stock/RsEvidInventSkup.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeEvidInventSkup{"EvidInventSkup", kScopeNode};
inline constexpr C NazEvidInventSkupQuery{"NazEvidInventSkup", 0, nullptr, nullptr, "EvidInventSkup",
                                          C::kRefillOnSelect};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

using CNazEvidInventSkupQueryCb =
    CQelQueryComboOf<QS::NazEvidInventSkupQuery, QS::ScopeEvidInventSkup, CRsEvidInventSkup, CQelComboBox>;
