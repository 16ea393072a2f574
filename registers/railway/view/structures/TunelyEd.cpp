/*
 * Defines two constants tying a tunnel's number and name to the tunnel list's template; the
 * header's extern declarations give them external linkage.
 */
#include "registers/railway/view/structures/TunelyEd.h"

#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace QelEditSpecs {
constexpr E IdeTunelu{
    .column = "IdeTunelu", .captionId = kCapIdeTunelu, .templateId = kTplInfraTunelyList, .flags = kS};
constexpr E NazTunelu{
    .column = "NazTunelu", .captionId = kCapNazTunelu, .templateId = kTplInfraTunelyList, .flags = kS};
} // namespace QelEditSpecs
