/*
 * Defines two constant edit specs that tie a column to its caption; the name also has a pick
 * control and a list template, members the identifier leaves unset.
 */
#include "measures/forms/view/ZakrEd.h"

#include "measures/forms/view/UdalForm.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"

namespace QelEditSpecs {
constexpr E NazZakr{.column = "NazZakr",
                    .captionId = kCapNazZakr,
                    .targetId = kPickNazZakr,
                    .templateId = kTplMapZakrList,
                    .flags = kS};
constexpr E IdeZakr{.column = "IdeZakr", .captionId = kCapIdeZakr, .flags = kS};
} // namespace QelEditSpecs
