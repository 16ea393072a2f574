/*
 * Defines two edit specifications for a train, which share the train list as their lookup and
 * differ in column and caption.
 */
#include "registers/railway/view/vlaky/VlakyEd.h"

#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace QelEditSpecs {
// The extern declaration in the header gives these constants external linkage; without it
// constexpr would keep them local to this unit.
constexpr E IdeVlaku{.column = "IdeVlaku", .captionId = kCapIdeVlaku, .templateId = kTplVlakyList, .flags = kS};
constexpr E NazVlaku{.column = "NazVlaku", .captionId = kCapNazVlaku, .templateId = kTplVlakyList, .flags = kS};
} // namespace QelEditSpecs
