#include "registers/services/view/ServicesRegister.h"

#include "app/entity/QelTemplateRow.h"
#include "registers/services/ServicesTables.h"
#include "registers/services/view/ServicesTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/services/view/ServicesTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/services/view/ServicesReports.inc"
};

} // namespace

void QelRegisterServicesRegister()
{
    QelRegisterServicesTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
