/*
 * Registers the tables of the modules listed here, then the stock module, and last hands the
 * workbook exchange to CTrWizPren. The registrant makes a second call return before it registers
 * anything again.
 */
#include "sheets/view/SheetsModule.h"

#include "codelists/CodeListsTables.h"
#include "exchange/transfer/TrWizPren.h"
#include "exchange/update/ExchangeTables.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/MapEngineTables.h"
#include "measures/MeasuresTables.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/railway/RailwayTables.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/sites/SitesTables.h"
#include "registers/warehouses/WarehousesTables.h"
#include "risk/RiskTables.h"
#include "sheets/view/base/ExcelExchange.h"
#include "stock/StockTables.h"
#include "stock/view/StockModule.h"

void QelRegisterSheetsModule()
{
    // The name identifies this registration, so another module must not reuse it.
    const CZyrRegistrant registrant(QStringLiteral("sheets"));
    if (registrant.IsRepeated())
        return;
    QelRegisterCodeListsTables();
    QelRegisterContractsTables();
    QelRegisterOrganisationsTables();
    QelRegisterPersonsTables();
    QelRegisterProcessorsTables();
    QelRegisterRailwayTables();
    QelRegisterResourcesTables();
    QelRegisterSitesTables();
    QelRegisterWarehousesTables();
    QelRegisterRiskTables();
    QelRegisterMeasuresTables();
    QelRegisterMapEngineTables();
    QelRegisterExchangeTables();
    QelRegisterStockTables();
    // Comes after the stock tables have been registered.
    QelRegisterStockModule();
    // CTrWizPren receives the address of RunWorkbook, so the code that starts an exchange can
    // reach the sheets through a pointer set here at registration.
    CTrWizPren::SetWorkbookExchange(&CExcelExchange::RunWorkbook);
}
