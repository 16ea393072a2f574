#include "stock/view/StockModule.h"

#include "app/entity/QelTemplateRow.h"
#include "stock/StockTables.h"
#include "stock/view/StockTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "stock/view/StockTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "stock/view/StockReports.inc"
};

} // namespace

void QelRegisterStockModule()
{
    QelRegisterStockTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
