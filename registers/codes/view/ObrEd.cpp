#include "registers/codes/view/ObrEd.h"

#include "registers/codes/view/CodeListsTemplateIds.h"
#include "registers/codes/view/PictureTabsForm.h"

namespace QelEditSpecs {
using F = CPictureTabsForm;
constexpr E NazObr{
    .column = "NazObr", .captionId = 4510, .targetId = F::kPickNazObr, .templateId = kTplObrList, .flags = kS};
constexpr E IdeObr{
    .column = "IdeObr", .captionId = 4182, .targetId = F::kPickIdeObr, .templateId = kTplObrList, .flags = kS};
constexpr E NazObr2{
    .column = "NazObr", .captionId = 4510, .targetId = F::kPickNazObr2, .templateId = kTplObrList, .flags = kS};
constexpr E IdeObr2{
    .column = "IdeObr", .captionId = 4182, .targetId = F::kPickIdeObr2, .templateId = kTplObrList, .flags = kS};
} // namespace QelEditSpecs
