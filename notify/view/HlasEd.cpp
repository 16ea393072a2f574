/*
 * Defines two edit field specifications; the header's extern declarations give these constexpr
 * objects the external linkage that other sources need to use them.
 */
#include "notify/view/HlasEd.h"

#include "measures/view/MeasuresCaptionIds.h"
#include "notify/view/HlasCaptionIds.h"
#include "notify/view/NotifyTemplateIds.h"

namespace {
// The "..." button of the parameter name.
constexpr int kPickNazSitPar = 8943;
} // namespace

namespace QelEditSpecs {
// The target id ties the field to its picker button.
constexpr E NazSitPar{.column = "NazSitPar",
                      .captionId = kCapNazSitPar,
                      .targetId = kPickNazSitPar,
                      .templateId = kTplSitParList,
                      .flags = kS};
constexpr E IdeEvidUdalHlas{.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .flags = kS};
} // namespace QelEditSpecs
