/*
 * Checks the registries that the program's modules fill at start: an id belongs to one registrant,
 * and a second registrant that claims it is refused. The tests hand a registration to
 * RegistrationRefusal together with a registrant's name and compare the text it returns, which is
 * empty when nothing was refused. They first call QelRegisterModules, because the registries are
 * shared by the whole process and the later claims must meet the modules' own ids. The last test
 * adds probe ids of its own and asks each registry which of two registrations it kept. Factories
 * that build nothing report through the shared counter behind Made, which MadeBy resets and reads.
 */
#include "app/seed/QelModules.h"

#include "codelists/CodeListsTables.h"
#include "codelists/view/CodeListsRegister.h"
#include "exchange/view/ExchangeModule.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/report/ZyrReportset.h"
#include "framework/report/ZyrReportsetRegistry.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrDialogTemplate.h"
#include "framework/ui/docview/ZyrAccelTable.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/testkit/RegistrationRefusal.h"
#include "mapengine/MapEngineTables.h"
#include "mapengine/objects/RsShp.h"
#include "maps/MapsTables.h"
#include "maps/view/MapsModule.h"
#include "measures/MeasuresTables.h"
#include "measures/tree/view/TreePrjCommandIds.h"
#include "measures/view/MeasuresModule.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "notify/NotifyTables.h"
#include "notify/view/NotifyModule.h"
#include "plan/PlanTables.h"
#include "plan/generation/view/PlanGenerationModule.h"
#include "plan/outlines/KpOutlines.h"
#include "plan/view/PlanModule.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelSearchEntry.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeBranches.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/QelTreeSectionItems.h"
#include "product/entity/ZyrFrameClass.h"
#include "product/entity/bases/RtQel.h"
#include "query/view/QueryModule.h"
#include "query/view/pages/WizQOpen.h"
#include "query/view/pages/WizQPage.h"
#include "registers/contactexport/view/ContactExportModule.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/PersonsTables.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/OsobyList.h"
#include "registers/persons/view/reports/OsobyReport.h"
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
#include "sheets/view/SheetsModule.h"
#include "stock/StockTables.h"
#include "stock/view/StockModule.h"

#include <QLabel>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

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
    {"QelRegisterSheetsModule", QelRegisterSheetsModule},
    {"QelRegisterStockModule", QelRegisterStockModule},
    {"QelRegisterStockTables", QelRegisterStockTables},
};

// Compares table and template counts before and after each entry point runs again. The counts come
// from the same run instead of being fixed numbers, so the test holds whatever else the process
// has registered before it.
TEST(QelModulesTest, EveryModuleRegistersEachIdOnceAndEveryEntryPointCalledAgainRegistersNothing)
{
    // A refusal here ends the test, since counts taken after a partial registration would be a
    // meaningless baseline for the loop.
    ASSERT_EQ(RegistrationRefusal({}, QelRegisterModules), QString());
    // Baseline for the loop, read after the complete registration so that each later call can be
    // held against it.
    const size_t tables = QelRegisteredTables().size();
    const size_t modules = QelRegisteredTemplateRows().size();
    // The table starts with QelRegisterModules itself, so a repeat of the whole registration is
    // covered as well as a repeat of each listed part.
    for (const auto& [name, entryPoint] : kEntryPoints) {
        // By now the entry point has already had its effect, so a second run must be silent:
        // neither a refusal of its own ids nor, as the next two checks show, a longer list. The
        // name tells which entry point failed.
        EXPECT_EQ(RegistrationRefusal({}, entryPoint), QString()) << name;
        EXPECT_EQ(QelRegisteredTables().size(), tables) << name;
        // The number of module groups is compared, not the rows inside them; a group added by a
        // repeated call would show here even if it brought no refusal.
        EXPECT_EQ(QelRegisteredTemplateRows().size(), modules) << name;
    }
    // A caption is read back after all the repeated calls, to show that the texts are still in
    // place and not just that nothing was refused.
    EXPECT_EQ(ZyrUiString(4598), u"Název uzlu"_s);
}

// Here the first registrant is a real module, so the message has to name the module that owns the
// id, followed by the name "tests" under which the loop at the end runs each claim.
TEST(QelModulesTest, AnIdOfAModuleThatOtherCodeRegistersAgainIsRefusedNamingTheModule)
{
    // Each test registers the modules for itself and so depends on no other test having run; a
    // repeated call adds nothing.
    QelRegisterModules();
    // Only the registration and the id are filled in, because the id alone has to cause the clash.
    // Static storage lets the lambdas below name the array without a capture.
    static constexpr SQelTemplateRow kPersonsList[] = {{.registration = R::ListTemplate, .id = kTplOsobyList}};
    static constexpr SZyrStringRow kNodeName[] = {{kCapNazUzlu, "Název uzlu"}};
    // One attempt to take over an id that a module holds, with the exact message expected.
    struct Case
    {
        // Printed when the comparison fails, so that the kind of registry can be told from the
        // output.
        const char* registration;
        // Kept as a callable so that it runs later, inside RegistrationRefusal and under the
        // registrant's name, and not while the array is being built.
        std::function<void()> registerAgain;
        // The full text, not a fragment: the kind, the id, the first registrant and then the
        // second. For the view class it reads "Dvojí registrace třídy pohledu COsobyList:
        // registers/persons a tests."
        QString refusal;
    };
    // The claims carry empty or null contents wherever the registry's signature allows it, since
    // the id is what has to be refused. A new registry of ids needs a case here and one in the
    // last test.
    const Case cases[] = {
        {"a template", [] { QelRegisterTemplateRows(kPersonsList, {}); },
         u"Dvojí registrace šablony %1: registers/persons a tests."_s.arg(kTplOsobyList)},
        {"a caption", [] { ZyrAddStringTable(kNodeName); },
         u"Dvojí registrace textu %1: product/entity a tests."_s.arg(kCapNazUzlu)},
        {"a view class", [] { ZYR_REGISTER_VIEW_CLASS(COsobyList); },
         u"Dvojí registrace třídy pohledu COsobyList: registers/persons a tests."_s},
        {"a recordset class", [] { ZYR_REGISTER_RECORDSET_CLASS(CRsOsoby); },
         u"Dvojí registrace třídy recordsetu CRsOsoby: registers/persons a tests."_s},
        {"a frame class", [] { ZyrRegisterFrameClasses({{.name = u"CEvidUctListFrame"_s}}); },
         u"Dvojí registrace třídy rámce CEvidUctListFrame: stock a tests."_s},
        // The product's generic frames are there before any module's.
        {"a frame class of the product", [] { ZyrRegisterFrameClasses({{.name = u"CBaseListFrame"_s}}); },
         u"Dvojí registrace třídy rámce CBaseListFrame: product/entity a tests."_s},
        {"the map window's bars", [] { ZyrRegisterFrameBars(EZyrFrameLayout::MapView, {}); },
         u"Dvojí registrace lišt rozvržení rámce %1: mapengine a tests."_s.arg(int(EZyrFrameLayout::MapView))},
        {"a table", [] { QelRegisterTable(ZyrRecordsetClassOf<CRsOsoby>()); },
         u"Dvojí registrace tabulky CRsOsoby: registers/persons a tests."_s},
        // The map engine's tables, which the organisations register brings first, are the map engine's.
        {"a table of a lower module", [] { QelRegisterTable(ZyrRecordsetClassOf<CRsShp>()); },
         u"Dvojí registrace tabulky CRsShp: mapengine a tests."_s},
        {"an accelerator table", [] { ZyrRegisterAccelTable(kMenuTreePrj, {}); },
         u"Dvojí registrace tabulky kláves %1: measures a tests."_s.arg(kMenuTreePrj)},
        {"a report set", [] { ZYR_REGISTER_REPORTSET_CLASS(COsobyReport); },
         u"Dvojí registrace třídy sestavy COsobyReport: registers/persons a tests."_s},
        {"a search page", [] { CWizQOpen::RegisterPage(kQryEvidZukaPoz, nullptr); },
         u"Dvojí registrace stránky hledání %1: stock a tests."_s.arg(kQryEvidZukaPoz)},
        // The sheet's own pages are the query module's.
        {"a search page of the sheet", [] { CWizQOpen::RegisterPage(kQryObce, nullptr); },
         u"Dvojí registrace stránky hledání %1: query/view a tests."_s.arg(kQryObce)},
        {"a report adjustment", [] { CRtQel::RegisterAdjustment(kTitleOpaSlozkyRes, {}); },
         u"Dvojí registrace úpravy sestavy %1: measures a tests."_s.arg(kTitleOpaSlozkyRes)},
        {"a plan outline",
         [] {
             // The return type is spelled out because make_unique would otherwise make the lambda
             // return a pointer to CKpTaEmpty, while an outline factory returns a pointer to the
             // base, as ProbeOutline does.
             QelRegisterPlanOutline([]() -> std::unique_ptr<CKpTemplate> { return std::make_unique<CKpTaEmpty>(); });
         },
         u"Dvojí registrace osnovy %1: plan/outlines a tests."_s.arg(CKpTaEmpty::kKind)},
        // A command class has the one runner of the module that owns it, a register's too.
        {"a command class",
         [] {
             // The runner is left empty; the class name is enough to clash with the one that
             // measures registered.
             const SQelCommandRunnerRow rows[] = {{u"CTrHarmcalc", {}}};
             QelRegisterCommandRunners(rows);
         },
         u"Dvojí registrace příkazu CTrHarmcalc: measures a tests."_s},
        {"a command class of a register",
         [] {
             // The same claim against a runner registered by a module under registers, so the
             // expected message names registers/radevi.
             const SQelCommandRunnerRow rows[] = {{u"CTrWizRadevi", {}}};
             QelRegisterCommandRunners(rows);
         },
         u"Dvojí registrace příkazu CTrWizRadevi: registers/radevi a tests."_s},
        {"the search entry", [] { QelRegisterSearchEntry({}, {}); },
         u"Dvojí registrace vstupu vyhledávání: query a tests."_s},
    };
    // EXPECT lets the loop go on after a failure, so one run reports every registry whose message
    // differs.
    for (const Case& c : cases)
        EXPECT_EQ(RegistrationRefusal(u"tests"_s, c.registerAgain), c.refusal) << c.registration;
}

// Ids that no module registers, one or more for each registry.
constexpr int kProbeId = 9861;
// Item data, a separate number space from template ids. The offsets of the two overlap:
// kProbeTreeItem + 1 and kProbeId + 2 are both 9863, one as a tree item and the other as a
// template, and they must not clash.
constexpr int kProbeTreeItem = 9862;
// The same name serves the view, recordset, frame and report set cases. Each of their first
// registrations must succeed, which shows that a name taken in one of these registries stays free
// in the others.
const QString kProbeClass = u"CQelModulesTestProbe"_s;
// A place of the main tree that no module contributes to.
constexpr auto kProbeBranch = EQelTreeBranch(kProbeId);

// Has no behaviour of its own; it exists so that ZyrRecordsetClassOf yields a class record that
// belongs to no module. It is registered both as a table and as the recordset class named
// kProbeClass.
class CRsModulesProbe : public CZyrDynCreate<CRsModulesProbe>
{
public:
    // The default argument lets an instance be made without a database.
    explicit CRsModulesProbe(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase) {}
};

// A second type, so that its class record can be told from the first one. It is offered under the
// first one's name and has to be turned away.
class CRsOtherModulesProbe : public CZyrDynCreate<CRsOtherModulesProbe>
{
public:
    explicit CRsOtherModulesProbe(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase) {}
};

// An outline whose kind is the same for every N and whose name differs, so two instances clash by
// kind and the one that was kept can still be recognised.
template <int N> class CProbeOutline : public CKpTemplate
{
public:
    // Gives "1" for the outline registered first and "2" for the one that should have been
    // refused.
    QString GetDisplayName() const override { return QString::number(N); }
    // Independent of N on purpose: with different kinds the second registration would be accepted.
    long GetKind() const override { return kProbeId; }
};

// Each N gives a separate function, so the registry receives two different factories for one kind.
template <int N> std::unique_ptr<CKpTemplate> ProbeOutline()
{
    return std::make_unique<CProbeOutline<N>>();
}

// Which registration's factory or adjustment a lookup ran: 1 for the first, 2 for the second, 0 for none.
int& Made()
{
    // A function-local static gives the factories, the adjustments and MadeBy one shared counter.
    // It is returned by reference because the registered callbacks write to it and have no other
    // way to report back.
    static int made = 0;
    return made;
}

// Reports that it ran and builds no page, so the search page case can see which factory was called
// without creating a dialog.
template <int N> std::unique_ptr<CWizQPage> ProbePage()
{
    Made() = N;
    return nullptr;
}

// Runs a lookup and tells which registration answered it. The lookup must call the factory before
// it returns, since the counter is read straight afterwards.
int MadeBy(const std::function<void()>& lookup)
{
    // Without the reset, a value left by an earlier case could pass for an answer: a lookup that
    // ran nothing would still seem to return 1.
    Made() = 0;
    lookup();
    return Made();
}

// The rows of the registered modules with the id (as a template or a report) or the tree item.
size_t RowsWith(int id, int treeItem)
{
    // Sums over all modules, so a second row is found whichever registrant brought it.
    size_t rows = 0;
    for (const SQelModuleTemplates& module : QelRegisteredTemplateRows()) {
        // One predicate covers both conditions, so a row that matches by id and by tree item
        // counts once. A treeItem of 0 turns the second condition off; otherwise every row without
        // a tree item would match. RowsWith(9863, 9862) is 1 while only the first item is
        // registered, and would be 2 if a row with another id held the same item.
        rows += std::count_if(module.templates.begin(), module.templates.end(), [&](const SQelTemplateRow& row) {
            return row.id == id || (treeItem && row.treeItem == treeItem);
        });
        // Reports are matched by id alone, so a report that carried the probe id would also raise
        // the count and fail the template case.
        rows += std::count_if(module.reports.begin(), module.reports.end(),
                              [&](const SQelReportRow& row) { return row.id == id; });
    }
    return rows;
}

// Every registry of ids in the program, over the modules of the program: an id registered by one registrant and
// again by another is refused with the same message, naming the kind, the id and both registrants, and keeps its
// first meaning.
TEST(QelModulesTest, EachRegistryOfIdsRefusesAnIdRegisteredAgainNamingBothRegistrantsAndKeepsTheFirst)
{
    // The modules come first so that the probes are added beside the program's real ids. If that
    // registration were refused, the probe results would say nothing, so the test stops.
    ASSERT_EQ(RegistrationRefusal({}, QelRegisterModules), QString());
    // The cases compare these pointers by address to tell which class a registry returned.
    const CZyrRecordsetClass* probe = ZyrRecordsetClassOf<CRsModulesProbe>();
    const CZyrRecordsetClass* other = ZyrRecordsetClassOf<CRsOtherModulesProbe>();
    // "První" means first and "Druhý" second. The same words mark the two sides of the other
    // cases, so a kept text shows which registration won.
    static constexpr SZyrStringRow kFirstText[] = {{kProbeId, "První"}};
    static constexpr SZyrStringRow kSecondText[] = {{kProbeId, "Druhý"}};
    // The two templates share the id but differ in view and in kind, list against form: an id is
    // taken across the kinds of template, not within one of them.
    static constexpr SQelTemplateRow kFirstTemplate[] = {
        {.registration = R::ListTemplate, .id = kProbeId, .view = u"CQelModulesTestProbe"}};
    static constexpr SQelTemplateRow kSecondTemplate[] = {
        {.registration = R::FormTemplate, .id = kProbeId, .view = u"CQelModulesTestOther"}};
    // The template ids of this pair differ, 9863 and 9864, and the tree item is the same 9862, so
    // nothing but the tree item can cause the refusal.
    static constexpr SQelTemplateRow kFirstItem[] = {
        {.registration = R::ListTemplate, .id = kProbeId + 2, .caption = u"První", .treeItem = kProbeTreeItem}};
    static constexpr SQelTemplateRow kSecondItem[] = {
        {.registration = R::ListTemplate, .id = kProbeId + 3, .caption = u"Druhý", .treeItem = kProbeTreeItem}};
    // A section no module uses, whose items open nothing.
    constexpr auto kProbeSection = static_cast<EQelTreeSection>(903);
    // This pair shares the item data 9863 and stands at places 10 and 20, which keeps the check of
    // places out of the case.
    static constexpr SQelTreeSectionItem kFirstSectionItem[] = {
        {kProbeSection, 10, kProbeTreeItem + 1, u"První", kTreeRegister, 0}};
    static constexpr SQelTreeSectionItem kSecondSectionItem[] = {
        {kProbeSection, 20, kProbeTreeItem + 1, u"Druhá", kTreeRegister, 0}};
    // Brings a tree item through a template row, while the next array claims the same data, 9864,
    // through a section. The data must be unique across both ways into the main tree.
    static constexpr SQelTemplateRow kBranchItem[] = {
        {.registration = R::ListTemplate, .id = kProbeId + 4, .caption = u"Větev", .treeItem = kProbeTreeItem + 2}};
    static constexpr SQelTreeSectionItem kSectionItemOverBranchItem[] = {
        {kProbeSection, 30, kProbeTreeItem + 2, u"Sekce", kTreeRegister, 0}};
    // The reverse of the pair above: one place, 40, and different item data, 9865 and 9866. The
    // expected message names the section and the place as "903/40".
    static constexpr SQelTreeSectionItem kFirstAtPlace[] = {
        {kProbeSection, 40, kProbeTreeItem + 3, u"První", kTreeRegister, 0}};
    static constexpr SQelTreeSectionItem kSecondAtPlace[] = {
        {kProbeSection, 40, kProbeTreeItem + 4, u"Druhá", kTreeRegister, 0}};
    // The items of the probe section with the item data.
    const auto sectionItems = [](long id) {
        // Counts the registered groups that contain the item, which equals the number of items
        // here because each probe array holds a single one.
        return std::ranges::count_if(QelRegisteredTreeSectionItems(), [id](std::span<const SQelTreeSectionItem> items) {
            return std::ranges::any_of(items, [id](const SQelTreeSectionItem& item) { return item.id == id; });
        });
    };
    // A place of a menu no module uses.
    constexpr int kProbePlace = 903;
    // These two entries want place 10 for different commands, so the place is what clashes.
    static constexpr SZyrMenuEntry kFirstEntry[] = {{kProbePlace, 10, kProbeId, u"První"}};
    static constexpr SZyrMenuEntry kSecondEntry[] = {{kProbePlace, 10, kProbeId + 1, u"Druhá"}};
    // These two want different places, 20 and 30, for one command, so the command is what clashes.
    // The command must differ from the one kept at place 10.
    static constexpr SZyrMenuEntry kFirstCommand[] = {{kProbePlace, 20, kProbeId + 2, u"První"}};
    static constexpr SZyrMenuEntry kSecondCommand[] = {{kProbePlace, 30, kProbeId + 2, u"Druhá"}};
    // Builds an adjustment that records its number and leaves both recordsets alone. The number is
    // captured by value because the adjustment runs long after this call has returned.
    const auto adjust = [](int n) { return [n](CZyrRecordset&, const CZyrRecordset&) { Made() = n; }; };
    // Takes the kind and the id, in that order. With "šablony" and 9861 it becomes "Dvojí
    // registrace šablony 9861: registers/persons a registers/sites."
    const QString refused = u"Dvojí registrace %1 %2: registers/persons a registers/sites."_s;
    const QString id = QString::number(kProbeId);
    // A case holds its label, the first registration, the second one, the expected message and a
    // check that the first is still in force. The cases share the registries, so their order
    // matters: the case of menu places expects one entry in the probe menu, and the case of menu
    // commands after it expects two.
    const SRegisteredTwice cases[] = {
        {"view classes", [] { ZyrRegisterViewClass(kProbeClass, [] { return nullptr; }); },
         [] { ZyrRegisterViewClass(kProbeClass, {}); }, refused.arg(u"třídy pohledu"_s, kProbeClass),
         [] { return bool(ZyrFindViewClass(kProbeClass)); }},
        {"recordset classes", [probe] { ZyrRegisterRecordsetClass(kProbeClass, probe); },
         [other] { ZyrRegisterRecordsetClass(kProbeClass, other); }, refused.arg(u"třídy recordsetu"_s, kProbeClass),
         [probe] { return ZyrFindRecordsetClass(kProbeClass) == probe; }},
        {"frame classes", [] { ZyrRegisterFrameClasses({{.name = kProbeClass, .layout = EZyrFrameLayout::List}}); },
         [] { ZyrRegisterFrameClasses({{.name = kProbeClass, .layout = EZyrFrameLayout::Form}}); },
         refused.arg(u"třídy rámce"_s, kProbeClass),
         [] {
             // Both registrations use the same name, so finding the class proves little; the
             // layout List belongs to the first, and Form would mean it had been overwritten.
             const CZyrFrameClass* found = ZyrFindFrameClass(kProbeClass);
             return found && found->layout == EZyrFrameLayout::List;
         }},
        {"tables", [probe] { QelRegisterTable(probe); }, [probe] { QelRegisterTable(probe); },
         refused.arg(u"tabulky"_s, DemangledClassName<CRsModulesProbe>()),
         [probe] { return std::ranges::count(QelRegisteredTables(), probe) == 1; }},
        {"templates", [] { QelRegisterTemplateRows(kFirstTemplate, {}); },
         [] { QelRegisterTemplateRows(kSecondTemplate, {}); }, refused.arg(u"šablony"_s, id),
         [] { return RowsWith(kProbeId, 0) == 1; }},
        {"main tree items", [] { QelRegisterTemplateRows(kFirstItem, {}); },
         [] { QelRegisterTemplateRows(kSecondItem, {}); },
         refused.arg(u"položky hlavního stromu"_s, QString::number(kProbeTreeItem)),
         [] { return RowsWith(kProbeId + 2, kProbeTreeItem) == 1 && RowsWith(kProbeId + 3, 0) == 0; }},
        {"main tree items of sections", [] { QelRegisterTreeSectionItems(kFirstSectionItem); },
         [] { QelRegisterTreeSectionItems(kSecondSectionItem); },
         refused.arg(u"položky hlavního stromu"_s, QString::number(kProbeTreeItem + 1)),
         [sectionItems] { return sectionItems(kProbeTreeItem + 1) == 1; }},
        {"a section's item with a branch item's data", [] { QelRegisterTemplateRows(kBranchItem, {}); },
         [] { QelRegisterTreeSectionItems(kSectionItemOverBranchItem); },
         refused.arg(u"položky hlavního stromu"_s, QString::number(kProbeTreeItem + 2)),
         [sectionItems] { return sectionItems(kProbeTreeItem + 2) == 0; }},
        {"places of a section", [] { QelRegisterTreeSectionItems(kFirstAtPlace); },
         [] { QelRegisterTreeSectionItems(kSecondAtPlace); },
         refused.arg(u"místa v sekci hlavního stromu"_s, u"903/40"_s),
         [sectionItems] { return sectionItems(kProbeTreeItem + 3) == 1 && sectionItems(kProbeTreeItem + 4) == 0; }},
        {"places of a menu", [] { ZyrRegisterMenuEntries(kFirstEntry); }, [] { ZyrRegisterMenuEntries(kSecondEntry); },
         refused.arg(u"místa nabídky"_s, u"903/10"_s),
         [] {
             // Size and id are both needed: the size rules out an added second entry, the id a
             // replaced first one.
             const CZyrMenu entries = ZyrMenuEntries(kProbePlace);
             return entries.size() == 1 && entries[0].id == kProbeId;
         }},
        {"commands of a menu", [] { ZyrRegisterMenuEntries(kFirstCommand); },
         [] { ZyrRegisterMenuEntries(kSecondCommand); },
         refused.arg(u"příkazu nabídky"_s, QString::number(kProbeId + 2)),
         [] {
             // The entry kept by the previous case is still there at place 10, hence two entries
             // with this case's command as the second. Its text tells the first registration from
             // the refused one.
             const CZyrMenu entries = ZyrMenuEntries(kProbePlace);
             return entries.size() == 2 && entries[1].id == kProbeId + 2 && entries[1].text == u"První"_s;
         }},
        {"routed commands",
         [] {
             // Both commands carry the probe id and differ in text and class name; afterwards
             // exactly one command with the id may be listed.
             const CQelRoutedCommand first[] = {{kProbeId, CQelRoutedCommand::Standard, u"První", u"CTrPrvni"}};
             QelRegisterRoutedCommands(first);
         },
         [] {
             const CQelRoutedCommand second[] = {{kProbeId, CQelRoutedCommand::Standard, u"Druhý", u"CTrDruhy"}};
             QelRegisterRoutedCommands(second);
         },
         refused.arg(u"příkazu"_s, id),
         [] {
             return std::ranges::count_if(QelRegisteredRoutedCommands(),
                                          [](const CQelRoutedCommand& command) { return command.id == kProbeId; }) == 1;
         }},
        {"a routed command's item with a branch item's data",
         [] {
             // The template and the command below have ids of their own, 9866 and 9867, and share
             // only the item data 9867, so the clash is between a tree branch's item and a
             // command's item.
             static constexpr SQelTemplateRow kOpened[] = {{.registration = R::ListTemplate,
                                                            .id = kProbeId + 5,
                                                            .caption = u"Větev",
                                                            .treeItem = kProbeTreeItem + 5}};
             QelRegisterTemplateRows(kOpened, {});
         },
         [] {
             // The last value is the item data already taken by the template row above.
             const CQelRoutedCommand started[] = {
                 {kProbeId + 6, CQelRoutedCommand::Standard, u"Druhý", u"CTrDruhy", kProbeTreeItem + 5}};
             QelRegisterRoutedCommands(started);
         },
         refused.arg(u"položky hlavního stromu"_s, QString::number(kProbeTreeItem + 5)),
         [] {
             // The command's own id was free, yet it must be missing as well: a refused item takes
             // the whole command with it.
             return std::ranges::none_of(QelRegisteredRoutedCommands(),
                                         [](const CQelRoutedCommand& command) { return command.id == kProbeId + 6; });
         }},
        {"texts", [] { ZyrAddStringTable(kFirstText); }, [] { ZyrAddStringTable(kSecondText); },
         refused.arg(u"textu"_s, id), [] { return ZyrUiString(kProbeId) == u"První"_s; }},
        {"accelerator tables",
         [] {
             // The keys and the commands of the two tables differ, so the check can exclude a
             // merge by the size of 1 and a replacement by the command 1.
             ZyrRegisterAccelTable(kProbeId, {{Qt::CTRL | Qt::Key_B, 1}});
         },
         [] {
             ZyrRegisterAccelTable(kProbeId, {{Qt::CTRL | Qt::Key_N, 2}});
         },
         refused.arg(u"tabulky kláves"_s, id),
         [] { return ZyrFindAccelTable(kProbeId).size() == 1 && ZyrFindAccelTable(kProbeId)[0].command == 1; }},
        {"form designs", [] { CZyrDialogTemplate::Register(kProbeId, [] { return new QLabel(u"první"_s); }); },
         [] { CZyrDialogTemplate::Register(kProbeId, [] { return nullptr; }); }, refused.arg(u"návrhu formuláře"_s, id),
         [] { return CZyrDialogTemplate(kProbeId).IsLoaded(); }},
        {"report sets",
         [] {
             ZyrRegisterReportset(kProbeClass, [] {
                 // The report set is never built; the counter alone shows that this factory was
                 // the one called.
                 Made() = 1;
                 return nullptr;
             });
         },
         [] {
             ZyrRegisterReportset(kProbeClass, [] {
                 // Were this factory kept, the lookup would yield 2 and the check would fail.
                 Made() = 2;
                 return nullptr;
             });
         },
         refused.arg(u"třídy sestavy"_s, kProbeClass),
         [] { return MadeBy([] { ZyrCreateReportset(kProbeClass); }) == 1; }},
        {"search pages", [] { CWizQOpen::RegisterPage(kProbeId, ProbePage<1>); },
         [] { CWizQOpen::RegisterPage(kProbeId, ProbePage<2>); }, refused.arg(u"stránky hledání"_s, id),
         [] { return MadeBy([] { CWizQOpen::NewPage(kProbeId); }) == 1; }},
        {"report adjustments", [adjust] { CRtQel::RegisterAdjustment(kProbeId, adjust(1)); },
         [adjust] { CRtQel::RegisterAdjustment(kProbeId, adjust(2)); }, refused.arg(u"úpravy sestavy"_s, id),
         [] {
             return MadeBy([] {
                        // The adjustment receives references, so real recordsets are passed even
                        // though the probe adjustment does not touch them.
                        CZyrRecordset report;
                        CZyrRecordset list;
                        // The object is made with the probe id, the same id under which the
                        // adjustments were registered, and that is how the kept one is reached.
                        CRtQel(kProbeId).AdjustRecordset(&report, &list);
                    }) == 1;
         }},
        {"main tree branches",
         [] { QelRegisterTreeBranch(kProbeBranch, [](QTreeWidgetItem*, const SQelTreeBranchKey&) { Made() = 1; }); },
         [] { QelRegisterTreeBranch(kProbeBranch, [](QTreeWidgetItem*, const SQelTreeBranchKey&) { Made() = 2; }); },
         refused.arg(u"větve hlavního stromu"_s, id),
         [] { return MadeBy([] { QelFillTreeBranch(kProbeBranch, nullptr, {}); }) == 1; }},
        {"plan outlines", [] { QelRegisterPlanOutline(ProbeOutline<1>); },
         [] { QelRegisterPlanOutline(ProbeOutline<2>); }, refused.arg(u"osnovy"_s, id),
         [] {
             // The kept outline is checked in three ways: its kind is listed once, the outline
             // found under it is named "1", and so is one newly created. A factory replaced behind
             // an unchanged list would show in the names.
             const auto kinds = QelPlanOutlineKinds();
             // A plain pointer that is only read here, unlike the newly created outline below,
             // which this lambda owns and frees.
             const CKpTemplate* outline = QelFindPlanOutline(kProbeId);
             const std::unique_ptr<CKpTemplate> fresh = QelCreatePlanOutline(kProbeId);
             return std::ranges::count(kinds, kProbeId) == 1 && outline && outline->GetDisplayName() == u"1"_s &&
                    fresh && fresh->GetDisplayName() == u"1"_s;
         }},
    };
    // Has to come before the clean-up, since the checks look up the same probe table and classes
    // that are then removed.
    ExpectRefusedTheSecondTime(cases);
    // The program's other cases see none of the probe tables and classes.
    QelUnregisterTable(probe);
    // The class record kept under the probe name is replaced by null, and the view class below by
    // an empty factory.
    ZyrReplaceRecordsetClass(kProbeClass, nullptr);
    ZyrReplaceViewClass(kProbeClass, {});
}

} // namespace ZYR_UNITY_ID
} // namespace
