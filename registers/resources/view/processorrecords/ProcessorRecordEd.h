#pragma once

#include "product/entity/fields/QelEditMember.h"

// The suppliers of a processor's service state and need of means.
namespace QelEditSpecs {
extern const E NazOrgSluz;
extern const E NazOrgPotr;
} // namespace QelEditSpecs
