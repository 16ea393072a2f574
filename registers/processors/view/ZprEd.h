#pragma once

#include "product/entity/fields/QelEditMember.h"

// The processor of a record, by its department's name.
namespace QelEditSpecs {
extern const E NazZpr;
} // namespace QelEditSpecs
