#include "maps/view/MapsModule.h"
#include "measures/MeasuresTables.h"
#include "plan/PlanTables.h"
#include "query/view/QueryModule.h"
#include "registers/codes/view/CodeListsRegister.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/view/ProcessorsRegister.h"
#include "registers/railway/RailwayTables.h"
#include "registers/resources/view/ResourcesRegister.h"
#include "registers/services/view/ServicesRegister.h"
#include "registers/sites/view/SitesRegister.h"
#include "registers/warehouses/WarehousesTables.h"
#include "risk/RiskTables.h"

// The modules whose rows these tests write (the mobile-resource groups of the map profiles refer to
// the resources; chapter data and event drawings refer to the drawings), registered in building order
// before any test opens its database.
[[maybe_unused]] const bool kModulesRegistered =
    (QelRegisterOrganisationsRegister(), QelRegisterPersonsRegister(), QelRegisterProcessorsRegister(),
     QelRegisterSitesRegister(), QelRegisterContractsRegister(), QelRegisterServicesRegister(),
     QelRegisterResourcesRegister(), QelRegisterCodeListsRegister(), QelRegisterRailwayTables(),
     QelRegisterWarehousesTables(), QelRegisterRiskTables(), QelRegisterMeasuresTables(), QelRegisterPlanTables(),
     QelRegisterMapsModule(), QelRegisterQueryModule(), true);
