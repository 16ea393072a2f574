#pragma once

#include "app/entity/QelEditMember.h"

// The unit abbreviation shown beside a quantity, the name of a PKW code, and the batch, sub-item,
// consignment and place in store of a means resource.
namespace QelEditSpecs {
extern const E IdeMJ;
extern const E NazUcelUziti;
extern const E Sarze;
extern const E Podpol;
extern const E Partie;
extern const E Umisteni;
// The quantity of a task's requirement: of a means, or the number of workers of a force.
extern const E Mno;
extern const E MnoPocetPrac;
} // namespace QelEditSpecs
