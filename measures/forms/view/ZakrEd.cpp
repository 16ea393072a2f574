#include "measures/forms/view/ZakrEd.h"

#include "app/core/QelTemplateIds.h"
#include "measures/forms/view/UdalForm.h"
#include "measures/view/MeasuresCaptionIds.h"

namespace QelEditSpecs {
constexpr E NazZakr{.column = "NazZakr",
                    .captionId = kCapNazZakr,
                    .targetId = CUdalForm::kPickNazZakr,
                    .templateId = kTplMapZakrList,
                    .flags = kS};
constexpr E IdeZakr{.column = "IdeZakr", .captionId = kCapIdeZakr, .flags = kS};
} // namespace QelEditSpecs
