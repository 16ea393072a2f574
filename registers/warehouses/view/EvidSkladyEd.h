#pragma once

#include "product/entity/fields/QelEditMember.h"

// The record store of a record, by its identifier.
namespace QelEditSpecs {
extern const E IdeEvidSkladu;
} // namespace QelEditSpecs
