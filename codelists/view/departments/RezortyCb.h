#pragma once

#include "product/entity/fields/QelComboBoxMember.h"

// The department of a record, chosen by its code or by its name among the departments not
// cancelled; the key is stored.
namespace QelComboSpecs {
extern const C IdeRezortu;
extern const C NazRezortu;
} // namespace QelComboSpecs
