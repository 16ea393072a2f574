#pragma once

#include "app/entity/QelEditMember.h"

// The identifier of a warehouse, and the main and a further picture of one.
namespace QelEditSpecs {
extern const E IdeSkladu;
extern const E NazObr;
extern const E IdeObr;
extern const E NazObr2;
extern const E IdeObr2;
} // namespace QelEditSpecs
