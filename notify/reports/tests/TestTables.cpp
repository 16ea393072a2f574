#include "maps/engine/MapEngineTables.h"
#include "measures/MeasuresTables.h"
#include "notify/NotifyTables.h"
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

// The tables the situation reports refer to, through the events, persons and stored files, and their own,
// registered before any test opens its database.
[[maybe_unused]] const bool kTablesRegistered =
    (QelRegisterMapEngineTables(), QelRegisterCodeListsTables(), QelRegisterOrganisationsTables(),
     QelRegisterPersonsTables(), QelRegisterProcessorsTables(), QelRegisterRailwayTables(),
     QelRegisterResourcesTables(), QelRegisterServicesTables(), QelRegisterSitesTables(), QelRegisterContractsTables(),
     QelRegisterWarehousesTables(), QelRegisterRiskTables(), QelRegisterMeasuresTables(), QelRegisterNotifyTables(),
     true);
