#pragma once

#include "product/entity/fields/QelEditMember.h"

// The name of a map drawing, chosen among the drawings of the node, and its identifier.
namespace QelEditSpecs {
extern const E NazZakr;
extern const E IdeZakr;
} // namespace QelEditSpecs
