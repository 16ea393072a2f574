#pragma once

#include "product/entity/fields/QelComboBoxMember.h"

namespace QelComboSpecs {
// The municipality with extended powers of a record, by its name.
extern const C NazOrp;
} // namespace QelComboSpecs
