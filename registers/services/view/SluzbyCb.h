#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "app/entity/QelEditMember.h"

// The unit of a service, chosen among the valid units, and its SKP code.
namespace QelComboSpecs {
extern const C IdeMJ;
} // namespace QelComboSpecs

namespace QelEditSpecs {
extern const E KodSkp;
} // namespace QelEditSpecs
