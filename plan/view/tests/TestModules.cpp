#include "measures/view/MeasuresModule.h"
#include "plan/view/PlanModule.h"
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

// The modules whose rows these tests write, registered in building order before any test opens
// its database.
[[maybe_unused]] const bool kModulesRegistered =
    (QelRegisterOrganisationsRegister(), QelRegisterPersonsRegister(), QelRegisterProcessorsRegister(),
     QelRegisterSitesRegister(), QelRegisterWarehousesRegister(), QelRegisterContractsRegister(),
     QelRegisterServicesRegister(), QelRegisterResourcesRegister(), QelRegisterRailwayRegister(),
     QelRegisterCodeListsRegister(), QelRegisterRiskModule(), QelRegisterMeasuresModule(), QelRegisterPlanModule(),
     QelRegisterQueryModule(), true);
