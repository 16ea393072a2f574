#include "risk/view/RiskModule.h"

#include "app/entity/QelTemplateRow.h"
#include "framework/ui/ZyrUiStrings.h"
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

constexpr SZyrStringRow kCaptions[] = {
#include "risk/view/RiskCaptions.inc"
};

} // namespace

void QelRegisterRiskModule()
{
    ZyrAddStringTable(kCaptions);
    QelRegisterRiskTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
