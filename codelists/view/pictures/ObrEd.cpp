/*
 * Defines edit fields for a picture's name and identifier, all four with the picture list as their
 * template. Both pairs read the same columns and differ in the target id alone, which keeps the
 * two pictures of one record apart.
 */
#include "codelists/view/pictures/ObrEd.h"

#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/pictures/PictureTabsForm.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"

namespace QelEditSpecs {
constexpr E NazObr{
    .column = "NazObr", .captionId = kCapNazObr, .targetId = kPickNazObr, .templateId = kTplObrList, .flags = kS};
constexpr E IdeObr{
    .column = "IdeObr", .captionId = kCapIdeObr, .targetId = kPickIdeObr, .templateId = kTplObrList, .flags = kS};
constexpr E NazObr2{
    .column = "NazObr", .captionId = kCapNazObr, .targetId = kPickNazObr2, .templateId = kTplObrList, .flags = kS};
constexpr E IdeObr2{
    .column = "IdeObr", .captionId = kCapIdeObr, .targetId = kPickIdeObr2, .templateId = kTplObrList, .flags = kS};
} // namespace QelEditSpecs
