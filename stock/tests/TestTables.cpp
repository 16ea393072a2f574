#include "maps/MapsTables.h"
#include "measures/MeasuresTables.h"
#include "registers/codes/CodeListsTables.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/railway/RailwayTables.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/services/ServicesTables.h"
#include "registers/sites/SitesTables.h"
#include "registers/warehouses/WarehousesTables.h"
#include "risk/RiskTables.h"
#include "stock/StockTables.h"

// The registers' tables with the threats, measures, maps and stock documents that refer to resources
// and measures, registered before any test opens its database: a delete reaches all of them.
[[maybe_unused]] const bool kTablesRegistered =
    (QelRegisterCodeListsTables(), QelRegisterOrganisationsTables(), QelRegisterPersonsTables(),
     QelRegisterProcessorsTables(), QelRegisterRailwayTables(), QelRegisterResourcesTables(),
     QelRegisterServicesTables(), QelRegisterSitesTables(), QelRegisterContractsTables(), QelRegisterWarehousesTables(),
     QelRegisterRiskTables(), QelRegisterMeasuresTables(), QelRegisterMapsTables(), QelRegisterStockTables(), true);
