#pragma once

#include "product/entity/fields/QelEditMember.h"

// The owner of a building: an organisation picked by its name, added on save when missing.
namespace QelEditSpecs {
extern const E NazOrgMaj;
} // namespace QelEditSpecs
