/*
 * Declares the activity query combo and the organisation scope it uses.
 */
#pragma once

#include "product/entity/fields/QelQueryCombo.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeOrg{"Org", kAnyScope};
extern const C NazCinnostiQuery;
} // namespace QelComboSpecs
