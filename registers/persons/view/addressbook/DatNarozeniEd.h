#pragma once

#include "product/entity/fields/QelEditMember.h"

// A person's date of birth, as the persons search compares it with its bounds.
namespace QelEditSpecs {
extern const E DatNarozeni;
} // namespace QelEditSpecs
