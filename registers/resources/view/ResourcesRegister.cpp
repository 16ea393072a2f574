#include "registers/resources/view/ResourcesRegister.h"

#include "app/entity/QelTemplateRow.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/resources/view/ResourcesTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/resources/view/ResourcesReports.inc"
};

} // namespace

void QelRegisterResourcesRegister()
{
    QelRegisterResourcesTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
