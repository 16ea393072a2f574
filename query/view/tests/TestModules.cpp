#include "query/view/QueryModule.h"
#include "registers/codes/view/CodeListsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/sites/view/SitesRegister.h"

namespace {

// The registers whose tables and lists the search pages work on, before the database opens.
[[maybe_unused]] const bool kModulesRegistered =
    (QelRegisterCodeListsRegister(), QelRegisterOrganisationsRegister(), QelRegisterPersonsRegister(),
     QelRegisterSitesRegister(), QelRegisterQueryModule(), true);

} // namespace
