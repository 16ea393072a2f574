#pragma once

#include "product/entity/fields/QelComboBoxMember.h"
#include "product/entity/fields/QelEditMember.h"

// The members that name and identify drawings, their groups, layers and objects.
namespace QelEditSpecs {
extern const E NazZakrMap;
extern const E IdeZakrMap;
extern const E NazMapZakrSkup;
extern const E NazZakrVrstvy;
extern const E NazZakrObj;
} // namespace QelEditSpecs

namespace QelComboSpecs {
// The group of a drawing by its name; a name typed that no group has makes a new group.
extern const C NazMapZakrSkup;
} // namespace QelComboSpecs
