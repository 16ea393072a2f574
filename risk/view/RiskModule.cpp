#include "risk/view/RiskModule.h"

#include "app/entity/QelTemplateRow.h"
#include "risk/RiskTables.h"
#include "risk/view/RiskTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "risk/view/RiskTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "risk/view/RiskReports.inc"
};

} // namespace

void QelRegisterRiskModule()
{
    QelRegisterRiskTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
