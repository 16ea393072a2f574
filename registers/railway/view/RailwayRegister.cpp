#include "registers/railway/view/RailwayRegister.h"

#include "app/entity/QelTemplateRow.h"
#include "framework/ui/ZyrUiStrings.h"
#include "registers/railway/RailwayTables.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/railway/view/RailwayTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/railway/view/RailwayReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "registers/railway/view/RailwayCaptions.inc"
};

} // namespace

void QelRegisterRailwayRegister()
{
    ZyrAddStringTable(kCaptions);
    QelRegisterRailwayTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
