#include "stock/view/StockModule.h"

#include "exchange/transfer/TrWizPren.h"
#include "exchange/update/ExchangeTables.h"
#include "framework/ui/ZyrMenuRegistry.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/MapsTables.h"
#include "measures/view/MeasuresModule.h"
#include "product/core/QelCommandIds.h"
#include "product/core/QelMenuIds.h"
#include "product/core/QelTemplateIds.h"
#include "product/core/QelTreeItemIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/BaseList.h"
#include "product/entity/QelTemplateRow.h"
#include "query/view/QueryModule.h"
#include "registers/codes/view/CodeListsRegister.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/resources/view/ResourcesRegister.h"
#include "registers/sites/SitesTables.h"
#include "registers/warehouses/WarehousesTables.h"
#include "registers/warehouses/view/WarehousesRegister.h"
#include "stock/StockTables.h"
#include "stock/excel/view/ExcelExchange.h"
#include "stock/records/view/EvidInventSkupForm.h"
#include "stock/records/view/EvidInventSkupList.h"
#include "stock/records/view/EvidSkladyForm.h"
#include "stock/records/view/EvidSkladyList.h"
#include "stock/records/view/SpravceSoubList.h"
#include "stock/reserves/view/ZepoImportMatList.h"
#include "stock/reserves/view/ZepoImportStavyList.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockCommandIds.h"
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

// The menus and toolbars of the module's windows.
void RegisterMenus()
{
    using namespace ZyrMenuItems;
    const CZyrToolButton sep;
    ZyrRegisterMenu(kMenuEvidUctTools, {Cmd(kCmdTransfer, u"Exportovat na jiný evidenční sklad a uzel")});
    ZyrRegisterToolBar(kToolBarZepoExportList,
                       ListToolBar({sep, {kCmdOpenCustodianDocument, QString()}, {kCmdShowDocumentPdf, QString()}}));
    for (int toolBar : {kToolBarZepoCheckList, kToolBarRefUzlyList})
        ZyrRegisterToolBar(toolBar, {DetailButton(), {CBaseList::kCmdOpenSecondDetail, QString()}});
    ZyrRegisterToolBar(kToolBarMoveToReceiptPlan, {{kCmdMoveToReceiptPlan, QString()}});
    ZyrRegisterToolBar(kToolBarSendIssuePlans, {{kCmdSendIssuePlans, QString()}});
    ZyrRegisterToolBar(kToolBarIssuesFromPlans,
                       {{kCmdIssuesFromPlans, QString()}, {kCmdTransfersFromPlans, QString()}});
    ZyrRegisterToolBar(kToolBarSendReceiptPlans, {{kCmdSendReceiptPlans, QString()}});
    ZyrRegisterToolBar(kToolBarReceiptsFromPlans, {{kCmdReceiptsFromPlans, QString()}});
    ZyrRegisterToolBar(kToolBarShowReserveMeans, {{kCmdShowReserveMeans, QString()}});
    ZyrRegisterToolBar(kToolBarShowAllMeans, {{kCmdShowAllMeans, QString()}});
}

} // namespace

void QelRegisterStockModule()
{
    const CZyrRegistrant registrant(QStringLiteral("stock"));
    if (registrant.IsRepeated())
        return;
    QelRegisterCodeListsRegister();
    QelRegisterContractsRegister();
    QelRegisterOrganisationsRegister();
    QelRegisterExchangeTables();
    QelRegisterSitesTables();
    QelRegisterProcessorsTables();
    QelRegisterResourcesRegister();
    QelRegisterWarehousesTables();
    QelRegisterWarehousesRegister();
    QelRegisterMeasuresModule();
    QelRegisterQueryModule();
    QelRegisterMapsTables();
    QelRegisterStockTables();
    RegisterMenus();
    ZYR_REGISTER_RECORDSET_CLASS(CRsSoub);
    ZYR_REGISTER_VIEW_CLASS(CSpravceSoubList);
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterStockSearchPages();
    CTrWizPren::SetWorkbookExchange(&CExcelExchange::RunWorkbook);
    ZYR_REGISTER_VIEW_CLASS(CEvidSkladyForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidSkladyQmtForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidSkladyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidInventSkupForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidInventSkupList);
    ZYR_REGISTER_VIEW_CLASS(CZepoImportMatList);
    ZYR_REGISTER_VIEW_CLASS(CZepoImportStavyList);
}
