#pragma once

#include "app/entity/QelEditMember.h"

// The name of a map drawing, chosen among the drawings of the node.
namespace QelEditSpecs {
extern const E NazZakr;
} // namespace QelEditSpecs
