#include "app/seed/QelModules.h"

#include "exchange/view/ExchangeModule.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/view/MapsModule.h"
#include "measures/view/MeasuresModule.h"
#include "notify/mobile/view/MobileModule.h"
#include "notify/view/NotifyModule.h"
#include "plan/generation/view/PlanGenerationModule.h"
#include "plan/view/PlanModule.h"
#include "product/entity/QelEntityCaptions.h"
#include "query/view/QueryModule.h"
#include "registers/codes/view/CodeListsRegister.h"
#include "registers/contactexport/view/ContactExportModule.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/view/ProcessorsRegister.h"
#include "registers/radevi/view/RadeviModule.h"
#include "registers/railway/view/RailwayRegister.h"
#include "registers/resources/view/ResourcesRegister.h"
#include "registers/services/view/ServicesRegister.h"
#include "registers/sites/view/SitesRegister.h"
#include "registers/warehouses/view/WarehousesRegister.h"
#include "risk/view/RiskModule.h"
#include "stock/view/StockModule.h"

void QelRegisterModules()
{
    const CZyrRegistrant registrant(QStringLiteral("app/seed"));
    if (registrant.IsRepeated())
        return;
    QelRegisterEntityCaptions();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterProcessorsRegister();
    QelRegisterSitesRegister();
    QelRegisterWarehousesRegister();
    QelRegisterContractsRegister();
    QelRegisterServicesRegister();
    QelRegisterResourcesRegister();
    QelRegisterRailwayRegister();
    QelRegisterCodeListsRegister();
    QelRegisterRadeviModule();
    QelRegisterContactExportModule();
    QelRegisterRiskModule();
    QelRegisterMeasuresModule();
    QelRegisterPlanModule();
    QelRegisterPlanGenerationModule();
    QelRegisterQueryModule();
    QelRegisterMapsModule();
    QelRegisterNotifyModule();
    QelRegisterMobileModule();
    QelRegisterExchangeModule();
    QelRegisterStockModule();
}
