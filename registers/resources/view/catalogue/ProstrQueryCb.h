/*
 * Declares the query scope on Prostr and its type combo.
 */
#pragma once

#include "product/entity/fields/QelQueryCombo.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeProstr{"Prostr", kAnyScope};
extern const C NazTypuProstrQuery;
} // namespace QelComboSpecs
