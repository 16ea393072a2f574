#include "registers/warehouses/view/WarehousesRegister.h"

#include "app/entity/QelTemplateRow.h"
#include "registers/warehouses/WarehousesTables.h"
#include "registers/warehouses/view/WarehousesTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/warehouses/view/WarehousesTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/warehouses/view/WarehousesReports.inc"
};

} // namespace

void QelRegisterWarehousesRegister()
{
    QelRegisterWarehousesTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
