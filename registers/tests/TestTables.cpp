#include "registers/codes/CodeListsTables.h"
#include "registers/organisations/OrganisationsTables.h"

// The tables of the registers whose rows these tests write, registered before any test opens its
// database.
[[maybe_unused]] const bool kTablesRegistered = (QelRegisterCodeListsTables(), QelRegisterOrganisationsTables(), true);
