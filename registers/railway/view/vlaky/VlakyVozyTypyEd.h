#pragma once

#include "product/entity/fields/QelEditMember.h"

// The car type of a record, by its code.
namespace QelEditSpecs {
extern const E IdeTypuVozu;
} // namespace QelEditSpecs
