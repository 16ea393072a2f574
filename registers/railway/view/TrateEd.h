#pragma once

#include "product/entity/QelEditMember.h"

// The railway line of a record, by its number.
namespace QelEditSpecs {
extern const E IdeTrate;
} // namespace QelEditSpecs
