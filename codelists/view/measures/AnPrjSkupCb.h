#pragma once

#include "product/entity/fields/QelComboBoxMember.h"

// The measure group of a record, by its name; the second keeps the name in a column of its own.
namespace QelComboSpecs {
extern const C NazAnPrjSkup;
extern const C NazAnPrjSkupChar003;
} // namespace QelComboSpecs
