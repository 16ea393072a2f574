/*
 * Declares the NazEvidInventSkup query combo and the kScopeNode scope it points to.
 */
#pragma once

#include "product/entity/fields/QelQueryCombo.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeEvidInventSkup{"EvidInventSkup", kScopeNode};
extern const C NazEvidInventSkupQuery;
} // namespace QelComboSpecs
