/*
 * Declares query scopes and the combo specifications that point to them; being inline, a scope has
 * one address throughout the program.
 */
#pragma once

#include "product/entity/fields/QelQueryCombo.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeOhrozeni{"Ohrozeni", kAnyScope};
inline constexpr SQelQueryScope ScopeOhrozSkup{"OhrozSkup", kAnyScope};
inline constexpr SQelQueryScope ScopeDusledky{"Dusledky", kScopeNode};
extern const C NazDuslSkupQuery;
extern const C NazOhrozSkupQuery;
extern const C NazTypuOhrozeniQuery;
} // namespace QelComboSpecs
