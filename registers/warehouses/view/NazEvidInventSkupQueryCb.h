#pragma once

#include "product/entity/QelQueryCombo.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeEvidInventSkup{"EvidInventSkup", kScopeNode};
extern const C NazEvidInventSkupQuery;
} // namespace QelComboSpecs
