/*
 * Describes two edit fields for a traction-vehicle series, both tied to the same list template;
 * the vehicle form binds them through QelField.
 */
#include "registers/railway/view/vlaky/VlakyVozidlaEd.h"

#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace QelEditSpecs {
// The header's extern declaration gives this constexpr object external linkage; without that
// include it would be local to this file.
constexpr E IdeRadyVozidla{.column = "IdeRadyVozidla",
                           .captionId = kCapIdeRadyVozidla,
                           .targetId = kPickIdeRadyVozidla,
                           .templateId = kTplVlakyVozidlaList,
                           .flags = kS};
constexpr E NazRadyVozidla{
    .column = "NazRadyVozidla", .captionId = kCapNazRadyVozidla, .templateId = kTplVlakyVozidlaList, .flags = kS};
} // namespace QelEditSpecs
