/*
 * Declares the group query combo and defines the scope it uses.
 */
#pragma once

#include "product/entity/fields/QelQueryCombo.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeShpSkup{"ShpSkup", kScopeNode};
extern const C NazShpSkupQuery;
} // namespace QelComboSpecs
