/*
 * Defines two pairs of picture picker settings, a name and an identifier in each. Both pairs use
 * the same columns, captions and list template and differ only in the CPictureTabsForm control
 * they target, so one form can hold two independent picks.
 */
#include "registers/codes/view/pictures/ObrEd.h"

#include "product/core/QelCaptionIds.h"
#include "registers/codes/view/CodeListsTemplateIds.h"
#include "registers/codes/view/pictures/PictureTabsForm.h"

namespace QelEditSpecs {
using F = CPictureTabsForm;
constexpr E NazObr{
    .column = "NazObr", .captionId = kCapNazObr, .targetId = F::kPickNazObr, .templateId = kTplObrList, .flags = kS};
constexpr E IdeObr{
    .column = "IdeObr", .captionId = kCapIdeObr, .targetId = F::kPickIdeObr, .templateId = kTplObrList, .flags = kS};
constexpr E NazObr2{
    .column = "NazObr", .captionId = kCapNazObr, .targetId = F::kPickNazObr2, .templateId = kTplObrList, .flags = kS};
constexpr E IdeObr2{
    .column = "IdeObr", .captionId = kCapIdeObr, .targetId = F::kPickIdeObr2, .templateId = kTplObrList, .flags = kS};
} // namespace QelEditSpecs
