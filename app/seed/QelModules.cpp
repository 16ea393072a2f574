#include "app/seed/QelModules.h"

#include "exchange/view/ExchangeModule.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/view/MapsModule.h"
#include "notify/mobile/view/MobileModule.h"
#include "plan/generation/view/PlanGenerationModule.h"
#include "product/entity/QelEntityCaptions.h"
#include "registers/contactexport/view/ContactExportModule.h"
#include "registers/radevi/view/RadeviModule.h"
#include "registers/ruian/view/RuianModule.h"
#include "sheets/view/SheetsModule.h"

// The top modules, those no other module declares, in building order: each registers the modules it
// declares before its own things, so these reach every module of the program.
void QelRegisterModules()
{
    const CZyrRegistrant registrant(QStringLiteral("app/seed"));
    if (registrant.IsRepeated())
        return;
    QelRegisterEntityCaptions();
    QelRegisterRadeviModule();
    QelRegisterContactExportModule();
    QelRegisterRuianModule();
    QelRegisterPlanGenerationModule();
    QelRegisterMapsModule();
    QelRegisterMobileModule();
    QelRegisterExchangeModule();
    QelRegisterSheetsModule();
}
