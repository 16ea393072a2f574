#pragma once

#include "product/entity/fields/QelEditMember.h"

// The car series of a record by its description; by its code it is the code lists' IdeRadyVozu.
namespace QelEditSpecs {
extern const E NazRadyVozu;
} // namespace QelEditSpecs
