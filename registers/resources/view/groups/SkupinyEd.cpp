#include "registers/resources/view/groups/SkupinyEd.h"

#include "product/core/QelCaptionIds.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

namespace QelEditSpecs {
constexpr E IdeSkupiny{
    .column = "IdeSkupiny", .captionId = kCapIdeSkupiny, .targetId = 7712, .templateId = kTplSkupinyList, .flags = kS};
constexpr E NazSkupiny{
    .column = "NazSkupiny", .captionId = kCapNazSkupiny, .targetId = 7713, .templateId = kTplSkupinyList, .flags = kS};
} // namespace QelEditSpecs
