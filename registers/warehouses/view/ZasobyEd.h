#pragma once

#include "product/entity/QelEditMember.h"

// The supplier of a supply.
namespace QelEditSpecs {
extern const E NazOrgZas;
} // namespace QelEditSpecs
