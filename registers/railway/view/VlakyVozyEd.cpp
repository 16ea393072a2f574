/*
 * Defines the edit for column NazRadyVozu, tying it to its caption and to the list template it
 * opens.
 */
#include "registers/railway/view/VlakyVozyEd.h"

#include "product/core/QelTemplateIds.h"
#include "registers/railway/view/RailwayCaptionIds.h"

namespace QelEditSpecs {
constexpr E NazRadyVozu{
    .column = "NazRadyVozu", .captionId = kCapNazRadyVozu, .templateId = kTplVlakyVozyList, .flags = kS};
} // namespace QelEditSpecs
