#include "maps/MapsTables.h"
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

// The map tables with the registers whose rows a map object carries, registered before any test
// opens its database.
[[maybe_unused]] const bool kTablesRegistered =
    (QelRegisterCodeListsTables(), QelRegisterOrganisationsTables(), QelRegisterPersonsTables(),
     QelRegisterProcessorsTables(), QelRegisterRailwayTables(), QelRegisterResourcesTables(),
     QelRegisterServicesTables(), QelRegisterSitesTables(), QelRegisterContractsTables(), QelRegisterWarehousesTables(),
     QelRegisterRiskTables(), QelRegisterMapsTables(), true);
