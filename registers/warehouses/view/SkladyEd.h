#pragma once

#include "app/entity/QelEditMember.h"

// The identifier of a warehouse.
namespace QelEditSpecs {
extern const E IdeSkladu;
} // namespace QelEditSpecs
