#include "query/view/QueryModule.h"
#include "registers/codes/view/CodeListsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"

// The registers whose views these tests open, registered before any test opens its database.
[[maybe_unused]] const bool kModulesRegistered =
    (QelRegisterOrganisationsRegister(), QelRegisterCodeListsRegister(), QelRegisterQueryModule(), true);
