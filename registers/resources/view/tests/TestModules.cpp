#include "query/view/QueryModule.h"
#include "registers/codes/view/CodeListsRegister.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/view/ProcessorsRegister.h"
#include "registers/resources/view/ResourcesRegister.h"
#include "registers/services/view/ServicesRegister.h"
#include "registers/sites/view/SitesRegister.h"

// The registers whose views these tests open, registered before any test opens its database.
[[maybe_unused]] const bool kModulesRegistered =
    (QelRegisterCodeListsRegister(), QelRegisterOrganisationsRegister(), QelRegisterPersonsRegister(),
     QelRegisterSitesRegister(), QelRegisterProcessorsRegister(), QelRegisterContractsRegister(),
     QelRegisterServicesRegister(), QelRegisterResourcesRegister(), QelRegisterQueryModule(), true);
