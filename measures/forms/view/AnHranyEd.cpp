/*
 * Defines four column specifications for a task, two of which, CasAkt and CasZpo, create the
 * duration editor whose constructor below bars negative values.
 */
#include "measures/forms/view/AnHranyEd.h"

#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelControlIds.h"

namespace QelEditSpecs {
constexpr E NazAnHrany{.column = "NazAnHrany",
                       .captionId = kCapNazAnHrany,
                       .targetId = kPickAnHrany,
                       .templateId = kTplAnVystHranyList,
                       .flags = kS};
constexpr E IdeAnHrany{.column = "IdeAnHrany", .captionId = kCapIdeAnHrany, .flags = kS};
constexpr E CasAkt{.column = "CasAkt", .captionId = kCapCasAkt, .create = QelEditOf<CQelDurationEd>};
constexpr E CasZpo{.column = "CasZpo", .captionId = kCapCasZpo, .create = QelEditOf<CQelDurationEd>};
} // namespace QelEditSpecs

CQelDurationEd::CQelDurationEd(const SQelEditSpec& spec, const QString& column, QWidget* parent)
    : CZyrEditTime(QelMemberColumn(spec, column), parent)
{
    QelApplyEditSpec(*this, spec);
    // Set after the specification has been applied, so that no setting made there comes later and
    // lifts the limit.
    SetAllowNegative(false);
}
