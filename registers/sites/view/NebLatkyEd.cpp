/*
 * Ties the substance name's edit field to its pick control and the list template to choose from.
 */
#include "registers/sites/view/NebLatkyEd.h"

#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/sites/view/SitesControlIds.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace QelEditSpecs {
// The header's extern declaration gives this constant external linkage; a constexpr alone would
// stay local.
constexpr E NazNebLatky{.column = "NazNebLatky",
                        .captionId = kCapNazNebLatky,
                        .targetId = kPickNebLatky,
                        .templateId = kTplNebLatkyList,
                        .flags = kS};
} // namespace QelEditSpecs
