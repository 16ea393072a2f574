#include "registers/contracts/view/ContractsRegister.h"

#include "app/entity/QelTemplateRow.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/contracts/view/ContractsTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/contracts/view/ContractsTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/contracts/view/ContractsReports.inc"
};

} // namespace

void QelRegisterContractsRegister()
{
    QelRegisterContractsTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
