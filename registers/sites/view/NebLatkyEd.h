#pragma once

#include "product/entity/fields/QelEditMember.h"

// The hazardous substance of a storage, picked from the substance catalogue.
namespace QelEditSpecs {
extern const E NazNebLatky;
} // namespace QelEditSpecs
