#pragma once

#include "product/entity/fields/QelEditMember.h"

// The train of a record, by its identifier or its name.
namespace QelEditSpecs {
extern const E IdeVlaku;
extern const E NazVlaku;
} // namespace QelEditSpecs
