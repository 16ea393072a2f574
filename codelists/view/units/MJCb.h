#pragma once

#include "product/entity/fields/QelComboBoxMember.h"

// The units of a catalogue item, chosen among the valid units: the main unit, which the item
// needs, and the further one (handling or auxiliary), which it may leave empty. The list query
// qualifies the unit column by "MJ", the bound lookups carrying their own aliases. The unit of a
// service, a supply or a stored substance may stay empty.
namespace QelComboSpecs {
extern const C IdeMJ;
extern const C IdeMJProstr;
extern const C IdeMJDalsi;
} // namespace QelComboSpecs
