/*
 * Declares the scope ScopeShpSkup with kScopeNode and the constant NazShpSkupQuery.
 */
#pragma once

#include "product/entity/QelQueryCombo.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeShpSkup{"ShpSkup", kScopeNode};
extern const C NazShpSkupQuery;
} // namespace QelComboSpecs
