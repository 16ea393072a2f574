/*
 * Defines the IdeSkladu edit member, tying its column to the kTplSkladyList template.
 */
#include "registers/warehouses/view/SkladyEd.h"

#include "registers/warehouses/view/WarehousesTemplateIds.h"

namespace QelEditSpecs {
constexpr E IdeSkladu{.column = "IdeSkladu", .captionId = 4198, .templateId = kTplSkladyList, .flags = kS};
} // namespace QelEditSpecs
