#include "query/view/QueryModule.h"
#include "registers/codes/CodeListsTables.h"
#include "registers/railway/view/RailwayRegister.h"

// The registers whose tables these tests fill, registered before any test opens its database.
[[maybe_unused]] const bool kModulesRegistered =
    (QelRegisterCodeListsTables(), QelRegisterRailwayRegister(), QelRegisterQueryModule(), true);
