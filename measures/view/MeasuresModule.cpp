#include "measures/view/MeasuresModule.h"

#include "app/entity/QelTemplateRow.h"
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

} // namespace

void QelRegisterMeasuresModule()
{
    QelRegisterMeasuresTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
