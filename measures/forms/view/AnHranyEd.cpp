#include "measures/forms/view/AnHranyEd.h"

#include "measures/view/MeasuresTemplateIds.h"

namespace QelEditSpecs {
constexpr E NazAnHrany{
    .column = "NazAnHrany", .captionId = 4455, .targetId = 7628, .templateId = kTplAnVystHranyList, .flags = kS};
constexpr E IdeAnHrany{.column = "IdeAnHrany", .captionId = 4152, .flags = kS};
constexpr E CasAkt{.column = "CasAkt", .captionId = 4008, .create = QelEditOf<CQelDurationEd>};
constexpr E CasZpo{.column = "CasZpo", .captionId = 4012, .create = QelEditOf<CQelDurationEd>};
} // namespace QelEditSpecs

CQelDurationEd::CQelDurationEd(const SQelEditSpec& spec, const QString& column, QWidget* parent)
    : CZyrEditTime(QelMemberColumn(spec, column), parent)
{
    QelApplyEditSpec(*this, spec);
    SetAllowNegative(false);
}
