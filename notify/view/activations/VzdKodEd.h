#pragma once

#include "product/entity/fields/QelEditMember.h"

// The identifier and the name of an activation code, and the identifier of an activation.
namespace QelEditSpecs {
extern const E IdeVzdKod;
extern const E NazVzdKod;
extern const E IdeVzdAkt;
} // namespace QelEditSpecs
