#include "app/seed/QelModules.h"

#include "app/entity/QelEntityCaptions.h"
#include "exchange/view/ExchangeModule.h"
#include "maps/view/MapsModule.h"
#include "measures/view/MeasuresModule.h"
#include "notify/view/NotifyModule.h"
#include "plan/view/PlanModule.h"
#include "registers/view/RegistersModule.h"
#include "risk/view/RiskModule.h"
#include "stock/view/StockModule.h"

#include <QtGlobal>

void QelRegisterModules()
{
    static const bool registered = [] {
        QelRegisterEntityCaptions();
        QelRegisterRegistersModule();
        QelRegisterRiskModule();
        QelRegisterMeasuresModule();
        QelRegisterPlanModule();
        QelRegisterMapsModule();
        QelRegisterNotifyModule();
        QelRegisterExchangeModule();
        QelRegisterStockModule();
        return true;
    }();
    Q_UNUSED(registered);
}
