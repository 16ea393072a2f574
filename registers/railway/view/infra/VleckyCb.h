#pragma once

#include "product/entity/fields/QelComboBoxMember.h"
#include "product/entity/fields/QelQueryCombo.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeInfraVlecky{"InfraVlecky", kAnyScope};
// The sidings of the scope's node, by their numbers.
extern const C IdeVlecky;
} // namespace QelComboSpecs
