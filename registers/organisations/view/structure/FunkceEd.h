#pragma once

#include "product/entity/fields/QelEditMember.h"

// A function of a unit picked by its name, within the unit of the linked edit.
namespace QelEditSpecs {
extern const E NazFunkce;
extern const E NazFunkceZdr;
} // namespace QelEditSpecs
