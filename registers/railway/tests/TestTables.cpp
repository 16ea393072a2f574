#include "registers/codes/CodeListsTables.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/railway/RailwayTables.h"

// The tables these tests write, registered before any test opens its database.
[[maybe_unused]] const bool kTablesRegistered =
    (QelRegisterCodeListsTables(), QelRegisterOrganisationsTables(), QelRegisterRailwayTables(), true);
