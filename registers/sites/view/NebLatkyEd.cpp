#include "registers/sites/view/NebLatkyEd.h"

#include "registers/sites/view/SitesTemplateIds.h"

namespace QelEditSpecs {
constexpr E NazNebLatky{
    .column = "NazNebLatky", .captionId = 4506, .targetId = 7668, .templateId = kTplNebLatkyList, .flags = kS};
} // namespace QelEditSpecs
