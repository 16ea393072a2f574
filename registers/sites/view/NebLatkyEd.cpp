#include "registers/sites/view/NebLatkyEd.h"

#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace QelEditSpecs {
constexpr E NazNebLatky{.column = "NazNebLatky",
                        .captionId = kCapNazNebLatky,
                        .targetId = 7668,
                        .templateId = kTplNebLatkyList,
                        .flags = kS};
} // namespace QelEditSpecs
