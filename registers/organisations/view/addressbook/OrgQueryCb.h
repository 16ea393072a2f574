#pragma once

#include "product/entity/QelQueryCombo.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeOrg{"Org", kAnyScope};
extern const C NazCinnostiQuery;
} // namespace QelComboSpecs
