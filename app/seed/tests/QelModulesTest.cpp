#include "app/seed/QelModules.h"

#include "exchange/view/ExchangeModule.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "framework/ui/ZyrAccelTable.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/testkit/RegistrationRefusal.h"
#include "maps/MapsTables.h"
#include "maps/engine/MapEngineTables.h"
#include "maps/engine/RsShp.h"
#include "maps/view/MapsModule.h"
#include "measures/MeasuresTables.h"
#include "measures/tree/view/TreePrjCommandIds.h"
#include "measures/view/MeasuresModule.h"
#include "notify/NotifyTables.h"
#include "notify/view/NotifyModule.h"
#include "plan/PlanTables.h"
#include "plan/generation/view/PlanGenerationModule.h"
#include "plan/view/PlanModule.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelSearchEntry.h"
#include "product/entity/QelTemplateRow.h"
#include "query/view/QueryModule.h"
#include "registers/codes/CodeListsTables.h"
#include "registers/codes/view/CodeListsRegister.h"
#include "registers/contactexport/view/ContactExportModule.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/PersonsTables.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/processors/view/ProcessorsRegister.h"
#include "registers/radevi/view/RadeviModule.h"
#include "registers/railway/RailwayTables.h"
#include "registers/railway/view/RailwayRegister.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/resources/view/ResourcesRegister.h"
#include "registers/services/ServicesTables.h"
#include "registers/services/view/ServicesRegister.h"
#include "registers/sites/SitesTables.h"
#include "registers/sites/view/SitesRegister.h"
#include "registers/warehouses/WarehousesTables.h"
#include "registers/warehouses/view/WarehousesRegister.h"
#include "risk/RiskTables.h"
#include "risk/view/RiskModule.h"
#include "stock/StockTables.h"
#include "stock/view/StockModule.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using R = EQelRegistration;

// Every entry point of the program's modules, as tests and other modules call them.
constexpr std::pair<const char*, void (*)()> kEntryPoints[] = {
    {"QelRegisterModules", QelRegisterModules},
    {"QelRegisterEntityCaptions", QelRegisterEntityCaptions},
    {"QelRegisterMapEngineTables", QelRegisterMapEngineTables},
    {"QelRegisterOrganisationsRegister", QelRegisterOrganisationsRegister},
    {"QelRegisterOrganisationsTables", QelRegisterOrganisationsTables},
    {"QelRegisterPersonsRegister", QelRegisterPersonsRegister},
    {"QelRegisterPersonsTables", QelRegisterPersonsTables},
    {"QelRegisterProcessorsRegister", QelRegisterProcessorsRegister},
    {"QelRegisterProcessorsTables", QelRegisterProcessorsTables},
    {"QelRegisterSitesRegister", QelRegisterSitesRegister},
    {"QelRegisterSitesTables", QelRegisterSitesTables},
    {"QelRegisterWarehousesRegister", QelRegisterWarehousesRegister},
    {"QelRegisterWarehousesTables", QelRegisterWarehousesTables},
    {"QelRegisterContractsRegister", QelRegisterContractsRegister},
    {"QelRegisterContractsTables", QelRegisterContractsTables},
    {"QelRegisterServicesRegister", QelRegisterServicesRegister},
    {"QelRegisterServicesTables", QelRegisterServicesTables},
    {"QelRegisterResourcesRegister", QelRegisterResourcesRegister},
    {"QelRegisterResourcesTables", QelRegisterResourcesTables},
    {"QelRegisterRailwayRegister", QelRegisterRailwayRegister},
    {"QelRegisterRailwayTables", QelRegisterRailwayTables},
    {"QelRegisterCodeListsRegister", QelRegisterCodeListsRegister},
    {"QelRegisterCodeListsTables", QelRegisterCodeListsTables},
    {"QelRegisterRadeviModule", QelRegisterRadeviModule},
    {"QelRegisterContactExportModule", QelRegisterContactExportModule},
    {"QelRegisterRiskModule", QelRegisterRiskModule},
    {"QelRegisterRiskTables", QelRegisterRiskTables},
    {"QelRegisterMeasuresModule", QelRegisterMeasuresModule},
    {"QelRegisterMeasuresTables", QelRegisterMeasuresTables},
    {"QelRegisterPlanModule", QelRegisterPlanModule},
    {"QelRegisterPlanTables", QelRegisterPlanTables},
    {"QelRegisterPlanGenerationModule", QelRegisterPlanGenerationModule},
    {"QelRegisterQueryModule", QelRegisterQueryModule},
    {"QelRegisterMapsModule", QelRegisterMapsModule},
    {"QelRegisterMapsTables", QelRegisterMapsTables},
    {"QelRegisterNotifyModule", QelRegisterNotifyModule},
    {"QelRegisterNotifyTables", QelRegisterNotifyTables},
    {"QelRegisterExchangeModule", QelRegisterExchangeModule},
    {"QelRegisterStockModule", QelRegisterStockModule},
    {"QelRegisterStockTables", QelRegisterStockTables},
};

TEST(QelModulesTest, EveryModuleRegistersEachIdOnceAndEveryEntryPointCalledAgainRegistersNothing)
{
    ASSERT_EQ(RegistrationRefusal({}, QelRegisterModules), QString());
    const size_t tables = QelRegisteredTables().size();
    const size_t modules = QelRegisteredTemplateRows().size();
    for (const auto& [name, entryPoint] : kEntryPoints) {
        EXPECT_EQ(RegistrationRefusal({}, entryPoint), QString()) << name;
        EXPECT_EQ(QelRegisteredTables().size(), tables) << name;
        EXPECT_EQ(QelRegisteredTemplateRows().size(), modules) << name;
    }
    EXPECT_EQ(ZyrUiString(4598), u"Název uzlu"_s);
}

TEST(QelModulesTest, AnIdOfAModuleThatOtherCodeRegistersAgainIsRefusedNamingTheModule)
{
    QelRegisterModules();
    static constexpr SQelTemplateRow kPersonsList[] = {{.registration = R::ListTemplate, .id = kTplOsobyList}};
    static constexpr SZyrStringRow kNodeName[] = {{kCapNazUzlu, "Název uzlu"}};
    struct Case
    {
        const char* registration;
        std::function<void()> registerAgain;
        QString refusal;
    };
    const Case cases[] = {
        {"a template", [] { QelRegisterTemplateRows(kPersonsList, {}); },
         u"Dvojí registrace šablony %1: registers/persons a tests."_s.arg(kTplOsobyList)},
        {"a caption", [] { ZyrAddStringTable(kNodeName); },
         u"Dvojí registrace textu %1: product/entity a tests."_s.arg(kCapNazUzlu)},
        {"a view class", [] { ZyrRegisterViewClass(u"COsobyList"_s, {}); },
         u"Dvojí registrace třídy pohledu COsobyList: registers/persons a tests."_s},
        {"a recordset class", [] { ZyrRegisterRecordsetClassOf<CRsOsoby>("CRsOsoby"); },
         u"Dvojí registrace třídy recordsetu CRsOsoby: registers/persons a tests."_s},
        {"a table", [] { QelRegisterTable(ZyrRecordsetClassOf<CRsOsoby>()); },
         u"Dvojí registrace tabulky CRsOsoby: registers/persons a tests."_s},
        // The map engine's tables, which the organisations register brings first, are the map engine's.
        {"a table of a lower module", [] { QelRegisterTable(ZyrRecordsetClassOf<CRsShp>()); },
         u"Dvojí registrace tabulky CRsShp: maps/engine a tests."_s},
        {"an accelerator table", [] { ZyrRegisterAccelTable(kMenuTreePrj, {}); },
         u"Dvojí registrace tabulky kláves %1: measures a tests."_s.arg(kMenuTreePrj)},
        // A command class has the one runner of the module that owns it, a register's too.
        {"a command class",
         [] {
             const SQelCommandRunnerRow rows[] = {{u"CTrHarmcalc", {}}};
             QelRegisterCommandRunners(rows);
         },
         u"Dvojí registrace příkazu CTrHarmcalc: measures a tests."_s},
        {"a command class of a register",
         [] {
             const SQelCommandRunnerRow rows[] = {{u"CTrWizRadevi", {}}};
             QelRegisterCommandRunners(rows);
         },
         u"Dvojí registrace příkazu CTrWizRadevi: registers/radevi a tests."_s},
        {"the search entry", [] { QelRegisterSearchEntry({}, {}); },
         u"Dvojí registrace vstupu vyhledávání: query a tests."_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegistrationRefusal(u"tests"_s, c.registerAgain), c.refusal) << c.registration;
}

} // namespace
