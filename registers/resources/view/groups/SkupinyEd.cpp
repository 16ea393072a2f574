/*
 * Defines the two edit specifications for choosing a group, which open the same list template but
 * differ in column, caption and pick target.
 */
#include "registers/resources/view/groups/SkupinyEd.h"

#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

namespace QelEditSpecs {
// The header's extern declaration gives these constants external linkage; constexpr alone would
// keep them private to this unit, so the include must stay.
constexpr E IdeSkupiny{.column = "IdeSkupiny",
                       .captionId = kCapIdeSkupiny,
                       .targetId = kPickSkupiny,
                       .templateId = kTplSkupinyList,
                       .flags = kS};
constexpr E NazSkupiny{.column = "NazSkupiny",
                       .captionId = kCapNazSkupiny,
                       .targetId = kPickByName,
                       .templateId = kTplSkupinyList,
                       .flags = kS};
} // namespace QelEditSpecs
