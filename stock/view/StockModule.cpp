#include "stock/view/StockModule.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelTreeItemIds.h"
#include "product/entity/QelTemplateRow.h"
#include "stock/StockTables.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"
#include "stock/view/WizQEvidZuka.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "stock/view/StockTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "stock/view/StockReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "stock/view/StockCaptions.inc"
};

} // namespace

void QelRegisterStockModule()
{
    const CZyrRegistrant registrant(QStringLiteral("stock"));
    if (registrant.IsRepeated())
        return;
    ZyrAddStringTable(kCaptions);
    QelRegisterStockTables();
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterStockSearchPages();
}
