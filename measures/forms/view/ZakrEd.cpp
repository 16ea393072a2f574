#include "measures/forms/view/ZakrEd.h"

#include "app/core/QelTemplateIds.h"
#include "measures/forms/view/UdalForm.h"

namespace QelEditSpecs {
constexpr E NazZakr{.column = "NazZakr",
                    .captionId = 4602,
                    .targetId = CUdalForm::kPickNazZakr,
                    .templateId = kTplMapZakrList,
                    .flags = kS};
} // namespace QelEditSpecs
