#include "measures/MeasuresTables.h"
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

// The registers', the measures' and the plan's tables, as the program registers them, before any
// test opens its database: a register's delete reaches the chapter data that refer to its rows.
[[maybe_unused]] const bool kTablesRegistered =
    (QelRegisterCodeListsTables(), QelRegisterOrganisationsTables(), QelRegisterPersonsTables(),
     QelRegisterProcessorsTables(), QelRegisterRailwayTables(), QelRegisterResourcesTables(),
     QelRegisterServicesTables(), QelRegisterSitesTables(), QelRegisterContractsTables(), QelRegisterWarehousesTables(),
     QelRegisterMeasuresTables(), QelRegisterPlanTables(), true);
