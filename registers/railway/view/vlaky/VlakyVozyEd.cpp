/*
 * Describes the car-series description field, tied to the car-series list; the header's extern
 * declaration gives it external linkage.
 */
#include "registers/railway/view/vlaky/VlakyVozyEd.h"

#include "product/core/ids/QelTemplateIds.h"
#include "registers/railway/view/RailwayCaptionIds.h"

namespace QelEditSpecs {
constexpr E NazRadyVozu{
    .column = "NazRadyVozu", .captionId = kCapNazRadyVozu, .templateId = kTplVlakyVozyList, .flags = kS};
} // namespace QelEditSpecs
