#pragma once

#include "app/entity/QelEditMember.h"

// The unit abbreviation shown beside a quantity, the name of a PKW code and the batch of a means
// resource.
namespace QelEditSpecs {
extern const E IdeMJ;
extern const E NazUcelUziti;
extern const E Sarze;
// The quantity of a task's requirement: of a means, or the number of workers of a force.
extern const E Mno;
extern const E MnoPocetPrac;
} // namespace QelEditSpecs
