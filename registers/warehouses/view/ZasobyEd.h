#pragma once

#include "product/entity/fields/QelEditMember.h"

// The supplier of a supply.
namespace QelEditSpecs {
extern const E NazOrgZas;
} // namespace QelEditSpecs
