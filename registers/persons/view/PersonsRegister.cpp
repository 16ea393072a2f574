#include "registers/persons/view/PersonsRegister.h"

#include "app/entity/QelTemplateRow.h"
#include "registers/persons/PersonsTables.h"
#include "registers/persons/view/PersonsTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/persons/view/PersonsTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/persons/view/PersonsReports.inc"
};

} // namespace

void QelRegisterPersonsRegister()
{
    QelRegisterPersonsTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
