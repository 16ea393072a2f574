#pragma once

#include "product/entity/fields/QelEditMember.h"

// The railway line of a record, by its number or its name.
namespace QelEditSpecs {
extern const E IdeTrate;
extern const E NazTrate;
} // namespace QelEditSpecs
