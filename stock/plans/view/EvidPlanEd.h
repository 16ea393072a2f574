#pragma once

#include "product/entity/fields/QelEditMember.h"

// The members of a plan that look a code, a store, a contract or a stock event up by its text:
// a plan keeps the text, not the key.
namespace QelEditSpecs {
extern const E IdeNomenPlan;
extern const E IdeMJPlan;
extern const E IdeEvidSkladuPlan;
extern const E IdeSmlouvyPlan;
extern const E IdeEvidUdalPlan;
} // namespace QelEditSpecs
