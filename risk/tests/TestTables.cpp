#include "risk/RiskTables.h"

// The risk tables, registered before any test opens its database.
[[maybe_unused]] const bool kTablesRegistered = (QelRegisterRiskTables(), true);
