#include "maps/MapsTables.h"
#include "measures/MeasuresTables.h"
#include "notify/NotifyTables.h"
#include "plan/PlanTables.h"
#include "registers/RegistersTables.h"
#include "risk/RiskTables.h"
#include "stock/StockTables.h"

// The tables of the modules whose rows these tests write, registered before any test opens its
// database.
[[maybe_unused]] const bool kTablesRegistered =
    (QelRegisterRegistersTables(), QelRegisterRiskTables(), QelRegisterMeasuresTables(), QelRegisterPlanTables(),
     QelRegisterMapsTables(), QelRegisterNotifyTables(), QelRegisterStockTables(), true);
