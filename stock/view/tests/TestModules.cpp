#include "exchange/view/ExchangeModule.h"
#include "maps/view/MapsModule.h"
#include "measures/view/MeasuresModule.h"
#include "notify/view/NotifyModule.h"
#include "plan/view/PlanModule.h"
#include "registers/view/RegistersModule.h"
#include "risk/view/RiskModule.h"
#include "stock/view/StockModule.h"

// The modules whose rows these tests write, registered in building order before any test opens
// its database.
[[maybe_unused]] const bool kModulesRegistered =
    (QelRegisterRegistersModule(), QelRegisterRiskModule(), QelRegisterMeasuresModule(), QelRegisterPlanModule(),
     QelRegisterMapsModule(), QelRegisterNotifyModule(), QelRegisterExchangeModule(), QelRegisterStockModule(), true);
