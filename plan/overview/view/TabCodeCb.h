#pragma once

#include "product/entity/fields/CodeListCb.h"

// The enumeration combos of the overview definition rows; the chapter form lets each take an
// empty value.
namespace QelTabSpecs {
extern const SQelCodeListSpec TabColAlign;
extern const SQelCodeListSpec TabFilterCond;
extern const SQelCodeListSpec TabFilterJoin;
extern const SQelCodeListSpec TabSortDirect;
} // namespace QelTabSpecs
