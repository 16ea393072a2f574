/*
 * Defines the edit field for the identifier of a record store, with its column, caption and flags.
 */
#include "registers/warehouses/view/EvidSkladyEd.h"

#include "registers/warehouses/view/WarehousesCaptionIds.h"

namespace QelEditSpecs {
constexpr E IdeEvidSkladu{.column = "IdeEvidSkladu", .captionId = kCapIdeEvidSkladu, .flags = kS};
} // namespace QelEditSpecs
