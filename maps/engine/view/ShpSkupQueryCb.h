/*
 * Declares the scope ScopeShpSkup, built with kScopeNode, and the constant NazShpSkupQuery.
 */
#pragma once

#include "app/entity/QelQueryCombo.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeShpSkup{"ShpSkup", kScopeNode};
extern const C NazShpSkupQuery;
} // namespace QelComboSpecs
