#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "registers/codes/RsOrp.h"

namespace QelComboSpecs {
// The municipality with extended powers of a record, by its name.
inline constexpr C NazOrp{.column = "NazOrp", .flags = C::kEmpty, .listSet = QelListOf<CRsOrp>};
} // namespace QelComboSpecs
