#include "plan/view/PlanModule.h"

#include "app/entity/QelTemplateRow.h"
#include "plan/PlanTables.h"
#include "plan/view/PlanTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "plan/view/PlanTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "plan/view/PlanReports.inc"
};

} // namespace

void QelRegisterPlanModule()
{
    QelRegisterPlanTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
