#pragma once

#include "product/entity/QelEditMember.h"

// The siding of a record, by its number or its name, and its owner and user organisations by
// name, each with its own picker; a name missing from the organisations is added on save.
namespace QelEditSpecs {
extern const E IdeVlecky;
extern const E NazVlecky;
extern const E NazOrgMaj;
extern const E NazOrgUziv;
} // namespace QelEditSpecs
