#include "registers/codes/CodeListsTables.h"
#include "registers/organisations/OrganisationsTables.h"

// The tables these tests write, registered before any test opens its database.
[[maybe_unused]] const bool kTablesRegistered = (QelRegisterCodeListsTables(), QelRegisterOrganisationsTables(), true);
