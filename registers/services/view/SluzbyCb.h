#pragma once

#include "product/entity/fields/QelEditMember.h"

// The SKP code of a service.
namespace QelEditSpecs {
extern const E KodSkp;
} // namespace QelEditSpecs
