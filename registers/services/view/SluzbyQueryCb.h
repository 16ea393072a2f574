/*
 * Declares the service kind query combo and its scope.
 */
#pragma once

#include "product/entity/fields/QelQueryCombo.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeSluzby{"Sluzby", kAnyScope};
extern const C NazTypuSluzbyQuery;
} // namespace QelComboSpecs
