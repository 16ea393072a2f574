/*
 * Describes the section number as a lookup field, tying its column to a caption, a picker button
 * and the list to pick from.
 */
#include "registers/railway/view/infra/InfraUsekyEd.h"

#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace QelEditSpecs {
// A constexpr object is local to its file by default; the extern declaration in the included
// header is what lets other files link to this one.
constexpr E IdeUseku{.column = "IdeUseku",
                     .captionId = kCapIdeUseku,
                     .targetId = kPickIdeUseku,
                     .templateId = kTplInfraUsekyList,
                     .flags = kS};
} // namespace QelEditSpecs
