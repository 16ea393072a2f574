#pragma once

#include "product/entity/fields/QelEditMember.h"

// The railway tunnel of a record, by its number or its name.
namespace QelEditSpecs {
extern const E IdeTunelu;
extern const E NazTunelu;
} // namespace QelEditSpecs
