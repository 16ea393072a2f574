#include "maps/MapsTables.h"
#include "maps/engine/MapEngineTables.h"
#include "measures/MeasuresTables.h"
#include "notify/NotifyTables.h"
#include "plan/PlanTables.h"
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

// The tables of every module below the import whose rows its rules mend, delete or take over,
// registered before any test opens its database.
[[maybe_unused]] const bool kTablesRegistered =
    (QelRegisterMapEngineTables(), QelRegisterCodeListsTables(), QelRegisterOrganisationsTables(),
     QelRegisterPersonsTables(), QelRegisterProcessorsTables(), QelRegisterRailwayTables(),
     QelRegisterResourcesTables(), QelRegisterServicesTables(), QelRegisterSitesTables(), QelRegisterContractsTables(),
     QelRegisterWarehousesTables(), QelRegisterRiskTables(), QelRegisterMeasuresTables(), QelRegisterPlanTables(),
     QelRegisterMapsTables(), QelRegisterNotifyTables(), true);
