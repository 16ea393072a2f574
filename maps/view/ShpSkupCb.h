#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "maps/RsShpSkup.h"

namespace QelComboSpecs {
// The group of map objects of a record, by its name.
inline constexpr C NazShpSkup{.column = "NazShpSkup", .listSet = QelListOf<CRsShpSkup>};
} // namespace QelComboSpecs
