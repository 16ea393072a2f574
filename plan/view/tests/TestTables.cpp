#include "measures/MeasuresTables.h"
#include "plan/PlanTables.h"
#include "registers/RegistersTables.h"
#include "risk/RiskTables.h"

// The tables of the modules whose rows these tests write, registered before any test opens its
// database.
[[maybe_unused]] const bool kTablesRegistered =
    (QelRegisterRegistersTables(), QelRegisterRiskTables(), QelRegisterMeasuresTables(), QelRegisterPlanTables(), true);
