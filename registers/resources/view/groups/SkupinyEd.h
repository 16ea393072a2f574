#pragma once

#include "product/entity/fields/QelEditMember.h"

// The crisis-management group of a resource, by its identifier or its name; both pick from the
// groups list.
namespace QelEditSpecs {
extern const E IdeSkupiny;
extern const E NazSkupiny;
} // namespace QelEditSpecs
