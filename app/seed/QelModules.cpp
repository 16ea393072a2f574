#include "app/seed/QelModules.h"

#include "app/entity/QelEntityCaptions.h"
#include "exchange/view/ExchangeModule.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/view/MapsModule.h"
#include "measures/view/MeasuresModule.h"
#include "notify/view/NotifyModule.h"
#include "plan/view/PlanModule.h"
#include "registers/view/RegistersModule.h"
#include "risk/view/RiskModule.h"
#include "stock/view/StockModule.h"

void QelRegisterModules()
{
    const CZyrRegistrant registrant(QStringLiteral("app/seed"));
    if (registrant.IsRepeated())
        return;
    QelRegisterEntityCaptions();
    QelRegisterRegistersModule();
    QelRegisterRiskModule();
    QelRegisterMeasuresModule();
    QelRegisterPlanModule();
    QelRegisterMapsModule();
    QelRegisterNotifyModule();
    QelRegisterExchangeModule();
    QelRegisterStockModule();
}
