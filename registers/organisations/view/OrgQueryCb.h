#pragma once

#include "app/entity/QelQueryCombo.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeOrg{"Org", kAnyScope};
extern const C NazCinnostiQuery;
} // namespace QelComboSpecs
