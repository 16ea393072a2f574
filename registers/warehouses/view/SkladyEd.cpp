#include "registers/warehouses/view/SkladyEd.h"

#include "registers/codes/view/CodeListsTemplateIds.h"
#include "registers/warehouses/view/WarehousesTemplateIds.h"

namespace QelEditSpecs {
constexpr E IdeSkladu{.column = "IdeSkladu", .captionId = 4198, .templateId = kTplSkladyList, .flags = kS};
constexpr E NazObr{.column = "NazObr", .captionId = 4510, .targetId = 7671, .templateId = kTplObrList, .flags = kS};
constexpr E IdeObr{.column = "IdeObr", .captionId = 4182, .targetId = 7669, .templateId = kTplObrList, .flags = kS};
constexpr E NazObr2{.column = "NazObr", .captionId = 4510, .targetId = 7672, .templateId = kTplObrList, .flags = kS};
constexpr E IdeObr2{.column = "IdeObr", .captionId = 4182, .targetId = 7670, .templateId = kTplObrList, .flags = kS};
} // namespace QelEditSpecs
