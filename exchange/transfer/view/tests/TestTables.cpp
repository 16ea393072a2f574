#include "maps/engine/MapEngineTables.h"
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
#include "risk/RiskTables.h"

// The registers with their departments and record stores, the threats, measures and plans whose
// rows the transfer wizard's pages offer, registered before any test opens its database.
[[maybe_unused]] const bool kTablesRegistered =
    (QelRegisterMapEngineTables(), QelRegisterCodeListsTables(), QelRegisterOrganisationsTables(),
     QelRegisterPersonsTables(), QelRegisterProcessorsTables(), QelRegisterRailwayTables(),
     QelRegisterResourcesTables(), QelRegisterServicesTables(), QelRegisterSitesTables(), QelRegisterContractsTables(),
     QelRegisterWarehousesTables(), QelRegisterRiskTables(), QelRegisterMeasuresTables(), QelRegisterPlanTables(),
     true);
