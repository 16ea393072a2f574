/*
 * Defines the line-number edit, which opens the list of railway lines.
 */
#include "registers/railway/view/TrateEd.h"

#include "registers/railway/view/RailwayTemplateIds.h"

namespace QelEditSpecs {
// The header's extern declaration gives this constexpr object external linkage; without that
// include it would stay local.
constexpr E IdeTrate{.column = "IdeTrate", .captionId = 4203, .templateId = kTplInfraTrateList, .flags = kS};
} // namespace QelEditSpecs
