#include "maps/engine/MapEngineTables.h"
#include "measures/view/MeasuresModule.h"
#include "query/view/QueryModule.h"
#include "registers/codes/view/CodeListsRegister.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/view/ProcessorsRegister.h"
#include "registers/railway/view/RailwayRegister.h"
#include "registers/resources/view/ResourcesRegister.h"
#include "registers/services/view/ServicesRegister.h"
#include "registers/sites/view/SitesRegister.h"
#include "registers/warehouses/view/WarehousesRegister.h"
#include "risk/view/RiskModule.h"

namespace {

// The registers whose tables and lists the search pages work on, in building order, before the
// database opens.
[[maybe_unused]] const bool kModulesRegistered =
    (QelRegisterCodeListsRegister(), QelRegisterOrganisationsRegister(), QelRegisterPersonsRegister(),
     QelRegisterSitesRegister(), QelRegisterProcessorsRegister(), QelRegisterWarehousesRegister(),
     QelRegisterContractsRegister(), QelRegisterServicesRegister(), QelRegisterResourcesRegister(),
     QelRegisterRailwayRegister(), QelRegisterMapEngineTables(), QelRegisterRiskModule(), QelRegisterMeasuresModule(),
     QelRegisterQueryModule(), true);

} // namespace
