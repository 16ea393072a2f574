/*
 * Defines two edit-field descriptions for a line, by number and by name, both tied to the same
 * line list template.
 */
#include "registers/railway/view/infra/TrateEd.h"

#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace QelEditSpecs {
constexpr E IdeTrate{.column = "IdeTrate", .captionId = kCapIdeTrate, .templateId = kTplInfraTrateList, .flags = kS};
constexpr E NazTrate{.column = "NazTrate", .captionId = kCapNazTrate, .templateId = kTplInfraTrateList, .flags = kS};
} // namespace QelEditSpecs
