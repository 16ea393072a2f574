/*
 * Defines two constants tying a bridge's number and name to the bridge list's template; the
 * header's extern declarations give them external linkage.
 */
#include "registers/railway/view/structures/MostyEd.h"

#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace QelEditSpecs {
constexpr E IdeMostu{.column = "IdeMostu", .captionId = kCapIdeMostu, .templateId = kTplInfraMostyList, .flags = kS};
constexpr E NazMostu{.column = "NazMostu", .captionId = kCapNazMostu, .templateId = kTplInfraMostyList, .flags = kS};
} // namespace QelEditSpecs
