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
} // namespace QelEditSpecs
