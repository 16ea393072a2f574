#pragma once

#include "product/entity/fields/QelEditMember.h"

// The texts of an address: street with number, postcode and place.
namespace QelEditSpecs {
extern const E Ulice;
extern const E PSC;
extern const E Misto;
} // namespace QelEditSpecs
