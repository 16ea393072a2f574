#pragma once

#include "product/entity/fields/QelEditMember.h"

// The railway bridge of a record, by its number or its name.
namespace QelEditSpecs {
extern const E IdeMostu;
extern const E NazMostu;
} // namespace QelEditSpecs
