#pragma once

#include "product/entity/fields/QelEditMember.h"

// The name and the identifier of a record's main picture and of one of its further pictures.
namespace QelEditSpecs {
extern const E NazObr;
extern const E IdeObr;
extern const E NazObr2;
extern const E IdeObr2;
} // namespace QelEditSpecs
