#pragma once

#include "product/entity/fields/QelComboBoxMember.h"

namespace QelComboSpecs {
// The group of map objects of a record, by its name.
extern const C NazShpSkup;
} // namespace QelComboSpecs
