#pragma once

#include "app/entity/QelEditMember.h"

// The unit abbreviation shown beside a quantity, the name of a PKW code and the batch of a means
// resource.
namespace QelEditSpecs {
extern const E IdeMJ;
extern const E NazUcelUziti;
extern const E Sarze;
} // namespace QelEditSpecs
