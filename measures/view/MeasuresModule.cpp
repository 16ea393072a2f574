#include "measures/view/MeasuresModule.h"

#include "app/entity/QelTemplateRow.h"
#include "framework/ui/ZyrUiStrings.h"
#include "measures/MeasuresTables.h"
#include "measures/view/MeasuresTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "measures/view/MeasuresTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "measures/view/MeasuresReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "measures/view/MeasuresCaptions.inc"
};

} // namespace

void QelRegisterMeasuresModule()
{
    ZyrAddStringTable(kCaptions);
    QelRegisterMeasuresTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
