#pragma once

#include "product/entity/fields/QelEditMember.h"

// The traction-vehicle series of a record, by its code or its description.
namespace QelEditSpecs {
extern const E IdeRadyVozidla;
extern const E NazRadyVozidla;
} // namespace QelEditSpecs
