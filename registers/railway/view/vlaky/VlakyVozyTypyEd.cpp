/*
 * Describes the car-type code field, tied to the car-type list.
 */
#include "registers/railway/view/vlaky/VlakyVozyTypyEd.h"

#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace QelEditSpecs {
// The target is the "..." button that sits beside this field in the holder form.
constexpr E IdeTypuVozu{.column = "IdeTypuVozu",
                        .captionId = kCapIdeTypuVozu,
                        .targetId = kPickIdeTypuVozu,
                        .templateId = kTplVlakyVozyTypyList,
                        .flags = kS};
} // namespace QelEditSpecs
