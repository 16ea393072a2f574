/*
 * Registers the program's templates in a document manager without a database and checks what each
 * id opens: its frame, menu, bars and strings. Most view classes would need data to open, so
 * CStandIns swaps blank ones into the class registries for as long as it lives and then puts the
 * earlier registrations back. A test opens a template by id, looks the frame up among the
 * application's top-level windows and deletes it before opening the next one. Boxes raised on the
 * way are collected by the base fixture and read with TakeBoxes, which also empties the list.
 */
#include "app/QelTemplateRegistration.h"

#include "app/QelShellStrings.h"
#include "app/ShellTemplateIds.h"
#include "app/ZyrMenuTables.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/QelShellTestSupport.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "exchange/view/ExchangeCommandIds.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsUzle.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <map>
#include <set>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A view that shows nothing: it stands for every view class while the frames are walked.
class CBlankView : public QLabel, public CZyrView
{
public:
    // The label is widget and view in one object, so the frame has something to lay out without a
    // document's data.
    QWidget* GetViewWidget() override { return this; }
    void OnInitialUpdate() override {}
    bool OnCommand(int, qintptr) override { return false; }
    bool OnUpdateCommand(CZyrCmdUI&) override { return false; }
};

std::set<QString> NamedClasses(const CZyrClientDocManager& manager, bool views)
{
    std::set<QString> names;
    for (const auto& docTemplate : manager.GetTemplates()) {
        const QStringList classes =
            views ? QStringList{docTemplate->GetViewClass(), docTemplate->GetSecondViewClass()}
                  : QStringList{docTemplate->GetRecordsetClass(), docTemplate->GetFormRecordsetClass()};
        for (const QString& name : classes) {
            if (!name.isEmpty())
                names.insert(name);
        }
    }
    return names;
}

// Stands blank views and one recordset class in for every class the templates name, the program's
// own classes too, and puts back what was registered before.
class CStandIns
{
public:
    // The names are read from the manager here, so the templates must be registered before a
    // CStandIns is made. Each replace call returns what was registered until then, and the maps
    // keep it under the class name.
    explicit CStandIns(const CZyrClientDocManager& manager)
    {
        for (const QString& name : NamedClasses(manager, true))
            m_views.emplace(name, ZyrReplaceViewClass(name, [] { return new CBlankView; }));
        // One recordset class serves for all names, because the blank views read no data.
        for (const QString& name : NamedClasses(manager, false))
            m_recordsets.emplace(name, ZyrReplaceRecordsetClass(name, ZyrRecordsetClassOf<CRsUzle>()));
    }
    // Runs on an early return from a failed ASSERT as well, so the registries, which outlive the
    // test, do not keep the blank views.
    ~CStandIns()
    {
        for (const auto& [name, factory] : m_views)
            ZyrReplaceViewClass(name, factory);
        for (const auto& [name, recordsetClass] : m_recordsets)
            ZyrReplaceRecordsetClass(name, recordsetClass);
    }

private:
    std::map<QString, CZyrViewFactory> m_views;
    std::map<QString, const CZyrRecordsetClass*> m_recordsets;
};

// Finds the frame by walking the application's windows, since OpenTemplate reports just success or
// failure here. With several visible frames the last one met wins, in no promised order, so tests
// delete a frame before they open another. Returns null when none is visible.
CZyrTemplateFrame* OpenedFrame()
{
    CZyrTemplateFrame* opened = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = dynamic_cast<CZyrTemplateFrame*>(window); frame && frame->isVisible())
            opened = frame;
    }
    return opened;
}

// Reads the captions from the live menu bar, with their mnemonic ampersands, so they compare
// directly with the captions of a menu table.
QStringList PopupTitles(QMenuBar* bar)
{
    QStringList titles;
    for (QAction* action : bar->actions())
        titles << action->text();
    return titles;
}

// The same list taken from a loaded menu table: the expected side of the comparison with a frame's
// bar.
QStringList PopupTitles(const CZyrMenu& menu)
{
    QStringList titles;
    for (const CZyrMenuItem& item : menu)
        titles << item.text;
    return titles;
}

// Fills the base fixture's own manager with the program's templates, anew for each test, so ids
// and open documents do not carry over.
class QelTemplateRegistrationTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        QelRegisterTemplates(m_manager);
    }

    // Lists the template ids in the order of registration, each once: insert reports false in its
    // second value for an id already seen. Registered ids 5, 7, 5 would give 5, 7. The
    // registration test compares this size with the number of templates to detect a repeated id.
    std::vector<int> UniqueIds() const
    {
        std::vector<int> ids;
        std::set<int> seen;
        for (const auto& docTemplate : m_manager.GetTemplates()) {
            if (seen.insert(docTemplate->GetTemplateId()).second)
                ids.push_back(docTemplate->GetTemplateId());
        }
        return ids;
    }
};

TEST_F(QelTemplateRegistrationTest, EveryViewAndReportIdIsRegisteredOnce)
{
    int views = 0;
    int reports = 0;
    // The conditional yields one of the two counters itself, and the increment applies to that
    // one. Together they must come to 517 + 164 = 681 templates, so adding or dropping a
    // registration means changing the numbers below.
    for (const auto& docTemplate : m_manager.GetTemplates())
        (docTemplate->IsReportTemplate() ? reports : views)++;
    EXPECT_EQ(views, 517);
    EXPECT_EQ(reports, 164);
    // A template registered under an id already taken would make the list of unique ids shorter
    // than the list of templates.
    EXPECT_EQ(UniqueIds().size(), m_manager.GetTemplates().size());
    // The ids that two registers gave two meanings open the one kept.
    EXPECT_EQ(m_manager.FindTemplate(kTplOsobyBudList)->GetViewClass(), "COsobyBudList");
    EXPECT_EQ(m_manager.FindTemplate(kTplZasobyFormList)->GetViewClass(), "CZasobyForm");
    EXPECT_EQ(m_manager.FindTemplate(kTplZasobyFormList)->GetSecondViewClass(), "CZasobyList");
}

TEST_F(QelTemplateRegistrationTest, EveryIdOpensItsFrameWithItsMenuOrSaysItsViewIsNotBuiltYet)
{
    const std::vector<int> ids = UniqueIds();
    // An id whose view is not in the program says so plainly and opens nothing: here the users' add form.
    struct SPutBack
    {
        // The initializer takes the class out of the registry and keeps the factory that the call
        // returned; the destructor registers it again, also when an ASSERT leaves the test early.
        CZyrViewFactory factory;
        ~SPutBack() { ZyrReplaceViewClass(u"CUzivFormAdd"_s, factory); }
    } const userForm{ZyrReplaceViewClass(u"CUzivFormAdd"_s, nullptr)};
    int notBuilt = 0;
    for (int id : ids) {
        const CZyrMultiDocTemplate* docTemplate = m_manager.FindTemplate(id);
        // An empty name means that the classes the template needs are present; such ids wait for
        // the second pass.
        const QString missing = docTemplate->GetMissingClass();
        if (missing.isEmpty())
            continue;
        ++notBuilt;
        EXPECT_FALSE(m_manager.OpenTemplate(id, nullptr)) << id;
        // Taking the boxes empties the list, so the count of one belongs to this id alone.
        const QStringList boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1) << id;
        // In Czech, naming the choice by its caption, without its number or the name of the missing class.
        const QString name = QelTemplateString(id, kTemplateTitleLine);
        // An id without a title gets the general sentence; otherwise the title is put between the
        // quotes.
        EXPECT_EQ(boxes[0], name.isEmpty() ? u"Tato volba zatím není v programu k dispozici."_s
                                           : u"Volba \"%1\" zatím není v programu k dispozici."_s.arg(name));
        EXPECT_FALSE(boxes[0].contains(QString::number(id))) << id;
        EXPECT_EQ(OpenedFrame(), nullptr) << id;
    }
    // Keeps the pass above from succeeding without having checked a single refusal; the view taken
    // out at the start is there for this.
    EXPECT_GT(notBuilt, 0);

    // With every class present, every id opens a frame of its template's class and menu; a report id opens
    // the report window of its set, which the report window's own tests open.
    CStandIns standIns(m_manager);
    // standIns was made after userForm and so is destroyed before it. It puts back the empty
    // registration it found for the users' add form, and userForm then restores the real factory.
    // Declared the other way round, the form would stay out of the registry for later tests.
    for (int id : ids) {
        const CZyrMultiDocTemplate* docTemplate = m_manager.FindTemplate(id);
        if (docTemplate->IsReportTemplate())
            continue;
        // The boxes are taken for the failure message, since a refused open explains itself there.
        ASSERT_TRUE(m_manager.OpenTemplate(id, nullptr)) << id << " " << TakeBoxes().join(u'|').toStdString();
        CZyrTemplateFrame* frame = OpenedFrame();
        ASSERT_NE(frame, nullptr) << id;
        EXPECT_EQ(frame->GetFrameClass().name, docTemplate->GetFrameClass()) << id;
        EXPECT_EQ(frame->GetMenuId(), docTemplate->GetMenuId()) << id;
        // Compares the first two popups, as some layouts bring further ones into the bar, such as
        // the extra popups named in the layout test.
        EXPECT_EQ(PopupTitles(frame->menuBar()).mid(0, 2), PopupTitles(ZyrLoadMenu(docTemplate->GetMenuId())).mid(0, 2))
            << id;
        EXPECT_EQ(m_manager.CountOpenDocuments(id), 1) << id;
        // Deleting the frame must also end its document, which the next count proves. It also
        // leaves OpenedFrame a single candidate for the next id.
        delete frame;
        EXPECT_EQ(m_manager.CountOpenDocuments(id), 0) << id;
    }
    // No template may open and still raise a box on the way.
    EXPECT_TRUE(TakeBoxes().isEmpty());
}

TEST_F(QelTemplateRegistrationTest, AViewInTheProgramHasTheRecordsetsOfItsTemplatesInTheProgram)
{
    // A built view whose recordset class is not registered by name would still say "not built".
    QStringList unopenable;
    for (int id : UniqueIds()) {
        const CZyrMultiDocTemplate* docTemplate = m_manager.FindTemplate(id);
        const QString missing = docTemplate->GetMissingClass();
        if (!missing.isEmpty() &&
            (missing == docTemplate->GetRecordsetClass() || missing == docTemplate->GetFormRecordsetClass()))
            unopenable << QStringLiteral("%1 %2").arg(id).arg(missing);
    }
    EXPECT_TRUE(unopenable.isEmpty()) << unopenable.join(u", ").toStdString();
}

TEST_F(QelTemplateRegistrationTest, EachLayoutBuildsItsBarsAndMenus)
{
    CStandIns standIns(m_manager);
    struct Case
    {
        // The id may occur more than once in the table, with another designation each time.
        int id;
        // Written to the shell's context before the template is opened; 0 is used where the case
        // does not turn on it.
        int designation;
        // The complete list in order: a bar too many, too few or in another place fails the
        // comparison.
        std::vector<int> bars;
        // The caption of a popup that the menu bar must contain; an empty one leaves the bar
        // unchecked.
        QString extraPopup;
    };
    // The same id can stand for different bars. kTplEvidPlanVydList has the send bar beside the
    // list bar under designation 3, and the bar for issues from plans in its place under
    // designation 2.
    const std::vector<Case> cases = {
        {kTplOsobyList, 0, {kToolBarList}, {}},     // list
        {kTplBudovyList, 0, {kToolBarMapList}, {}}, // list in the map list frame
        {kTplEvidUctList, 0, {kToolBarList}, QStringLiteral("&Nástroje")},
        {kTplOsobyForm, 0, {kToolBarNavigation, kToolBarForm}, {}}, // form
        {kTplPopKpObjForm, 0, {kToolBarNavigation, kToolBarForm, kToolBarKp}, QStringLiteral("MS Word")},
        {kTplCinnostiForm, 0, {kToolBarNavigation, kToolBarForm}, {}}, // form above a list
        {kTplAnVystBilProstrListPrj, 0, {kToolBarList}, {}},           // read-only form above a list
        {kTplOhrozeniListZpr, 0, {kToolBarOhrozList}, {}},
        {kTplOpaKpTree, 0, {kToolBarTreeLevels, kToolBarTree}, {}}, // tree
        {kTplOpaKpTreeZpr, 0, {kToolBarTreeLevels, kToolBarTreePrj}, QStringLiteral("&Nástroje")},
        {kTplKpObjTreeZpr, 0, {kToolBarTreeLevels, kToolBarTree, kToolBarKp}, QStringLiteral("&Nástroje")},
        {kTplBudovyPopisCestyForm, 0, {kMenuDetailSave}, {}},                 // detail saved on its own
        {kTplEvidDoklPolPohList, 0, {kToolBarListOnlyDetail}, {}},            // list that only opens details
        {kTplEvidPlanVydList, 3, {kToolBarList, kToolBarSendIssuePlans}, {}}, // governing node
        {kTplEvidPlanVydList, 2, {kToolBarList, kToolBarIssuesFromPlans}, {}},
        {kTplEvidPlanProstrList,
         2,
         {kToolBarList, kToolBarMoveToReceiptPlan, kToolBarShowAllMeans, kToolBarShowReserveMeans},
         {}},
    };
    for (const Case& c : cases) {
        // Set before the open, because the frame gets its bars while it is being made. The value
        // stays in the context until the next case overwrites it.
        m_app.m_pContext->m_nDesignation = c.designation;
        ASSERT_TRUE(m_manager.OpenTemplate(c.id, nullptr)) << c.id;
        CZyrTemplateFrame* frame = OpenedFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetToolBarIds(), c.bars) << c.id;
        if (!c.extraPopup.isEmpty()) {
            EXPECT_TRUE(PopupTitles(frame->menuBar()).contains(c.extraPopup)) << c.id;
        }
        // Without this, the next OpenedFrame could return the frame of an earlier case.
        delete frame;
    }
    // The hidden bars of a list are there for the view to show.
    ASSERT_TRUE(m_manager.OpenTemplate(kTplEvidPlanProstrList, nullptr));
    // The designation is still 2 from the last case, so the frame has the same four bars as there.
    // isVisibleTo tells whether a bar would show along with its frame, and so does not depend on
    // the frame's own state on the screen.
    EXPECT_TRUE(OpenedFrame()->GetToolBar(kToolBarMoveToReceiptPlan)->isVisibleTo(OpenedFrame()));
    // The bar exists, as GetToolBar finds it, but starts hidden. This frame stays open, and the
    // fixture's TearDown deletes it.
    EXPECT_FALSE(OpenedFrame()->GetToolBar(kToolBarShowAllMeans)->isVisibleTo(OpenedFrame()));
}

// Covers the two ways an id can lack a template of its own: it is unknown and gets a box, or it is
// mapped to another id and opens that one's template.
TEST_F(QelTemplateRegistrationTest, AnIdWithoutTemplateSaysSoAndMappedIdsOpenTheirTarget)
{
    // The two limits of the template command range and one number besides; each must refuse with
    // the same box, read afresh for each id.
    for (int id : {kCmdTemplateFirst, kCmdTemplateLast, 1001}) {
        EXPECT_FALSE(m_manager.OpenTemplate(id, nullptr));
        EXPECT_EQ(TakeBoxes(), QStringList{"V programu nebyla nalezena požadovaná volba!"}) << id;
    }
    // The lookup follows the mapping, so the template found carries the target's id and not the
    // one asked for.
    EXPECT_EQ(m_manager.FindTemplate(kTplOrgExtForm)->GetTemplateId(), kTplOrgExtKdForm);
    EXPECT_EQ(m_manager.FindTemplate(kTplOrgExtFormAdd)->GetTemplateId(), kTplOrgExtKdFormAdd);

    CStandIns standIns(m_manager);
    ASSERT_TRUE(m_manager.OpenTemplate(kTplOrgExtForm, nullptr));
    // Opened through the mapped id, the one document counts under both ids. The form for adding is
    // mapped separately, so its count stays 0 and no open document is found for it.
    EXPECT_EQ(m_manager.CountOpenDocuments(kTplOrgExtForm), 1);
    EXPECT_EQ(m_manager.CountOpenDocuments(kTplOrgExtKdForm), 1);
    EXPECT_EQ(m_manager.CountOpenDocuments(kTplOrgExtFormAdd), 0);
    EXPECT_EQ(m_manager.FindOpenDocument(kTplOrgExtKdFormAdd), nullptr);
}

// Compares the title, name and help lines of the template strings with fixed texts first, and then
// goes over the registration rows for rules that hold for whole groups of them. No frame is
// opened, so the view classes do not matter here.
TEST_F(QelTemplateRegistrationTest, TheMainTreesCaptionsTitleAndNameTheTemplatesTheyOpen)
{
    struct Case
    {
        int id;
        // The text expected in the string's title line; it may differ from the name, as the users'
        // list shows.
        QString title;
        QString name;
        // The help page; an empty value expects an empty line, so a page added to a template's
        // string later must be entered here too.
        QString help;
    };
    const std::vector<Case> cases = {
        {kTplMjForm, u"Měrné jednotky"_s, u"Měrné jednotky"_s, {}},
        {kTplOhrozeniListZpr, u"Ohrožení"_s, u"Ohrožení"_s, {}},
        {kTplUdalostiListResSim, u"Simulované mimořádné události"_s, u"Simulované mimořádné události"_s, {}},
        // The plan document's window is titled as the document, whatever the tree's item calls it.
        {kTplKpObjTreeZpr, u"Dokument krizového plánování"_s, u"Dokument krizového plánování"_s, {}},
        {kTplKpList, u"Přehled dokumentů krizového plánování"_s, u"Přehled dokumentů krizového plánování"_s,
         u"kp_list.htm"_s},
        {kTplMapObrForm, u"Mapové ikony"_s, u"Mapové ikony"_s, u"map_obr_formlist.htm"_s},
        {kTplMapProfilList, u"Mapy - profily"_s, u"Přehled mapových profilů"_s, u"map_profil_list.htm"_s},
        {kTplHlasSablList, u"Situační šablony"_s, u"Situační šablony"_s, {}},
        {kTplEvidPlanVydList, u"Plán výdejů"_s, u"Plán výdejů"_s, {}},
        // A command of the tree that starts a wizard.
        {kCmdZepoImport, u"Provést import dat z Zepo"_s, u"Provést import dat z Zepo"_s, {}},
        // The users have a title of their own and a help page.
        {kTplUzivList, u"Nastavení uživatelských práv"_s, u"Uživatelé"_s, u"uzivatel_list.htm"_s},
        // No tree item opens the plain list: its view brings its string.
        {kTplMjList, u"Katalogy - měrné jednotky"_s, u"Katalogy - měrné jednotky"_s, {}},
        // The node-role variants of a form bring their own document names.
        {kTplZdrojeProstrPzForm, u"Zdroj věcného prostředku PZ"_s, u"Zdroj věcného prostředku PZ"_s, {}},
        {kTplZdrojeProstrZukaFormAdd,
         u"Nový zdroj věcného prostředku ZUKA"_s,
         u"Nový zdroj věcného prostředku ZUKA"_s,
         {}},
        // A view that brings its string keeps it, opened from the tree as well.
        {kTplZdrojeSilyList, u"Zdroje - zdroje sil"_s, u"Zdroje - zdroje sil"_s, {}},
        {kTplZdrojeSluzbyList, u"Zdroje - zdroje služeb"_s, u"Zdroje - zdroje služeb"_s, {}},
        {kTplVlakyVozidlaList, u"Železnice - hnací vozidla"_s, u"Přehled hnacích vozidel"_s,
         u"vlaky_vozidla_list.htm"_s},
        {kTplVlakyVozyTypyList, u"Železnice - typy vozů"_s, u"Přehled typů vozů"_s, u"vlaky_vozy_typy_list.htm"_s},
        {kTplVlakyVozyList, u"Železnice - vozy"_s, u"Přehled vozů"_s, u"vlaky_vozy_list.htm"_s},
        {kTplVlakyVozyOrgList, u"Železnice - držitelé vozů"_s, u"Přehled držitelů vozů"_s,
         u"vlaky_vozy_org_list.htm"_s},
        {kTplVlakyList, u"Přehled vlaků"_s, u"Přehled vlaků"_s, u"vlaky_list.htm"_s},
        {kTplSkupinyList, u"Zdroje - skupiny krizového řízení základní přehled"_s, u"Přehled skupin krizového řízení"_s,
         u"skupiny_list.htm"_s},
        {kTplZdrojeProstrZajTechList,
         u"Zdroje - vozidla a zájmová technika"_s,
         u"Zdroje - vozidla a zájmová technika"_s,
         {}},
        // The unit picker of the person form names what it picks from.
        {kTplOrgStruktList, u"Kontakty - organizační struktura"_s, u"Kontakty - organizační struktura"_s, {}},
        // The register copy's import lists are titled as imports.
        {kTplZepoImportMatList, u"Zepo Import - prostředky z Zepo"_s, u"Přehled prostředků z Zepo"_s,
         u"zepoimport_prostr_list.htm?"_s},
        {kTplZepoImportStavyList, u"Zepo Import - účetní položky z Zepo"_s, u"Přehled účetních položek z Zepo"_s,
         u"zepoimport_stavy_list.htm?"_s},
        {kTplZepoRefEvidSkladyList, u"TPKV katalogy - referenční evidenční sklady"_s,
         u"Přehled referenčních evidenčních skladů"_s, u"reftpkv_evidsklady_list.htm?"_s},
        {kTplZepoRefProstrList, u"TPKV katalogy - referenční prostředky"_s, u"Přehled referenčních prostředků"_s,
         u"reftpkv_prostr_list.htm?"_s},
        {kTplZepoRefMatList, u"TPKV katalogy - vazby Zepo prostředků na referenční prostředek"_s,
         u"Přehled vazeb Zepo prostředků na referenční prostředek"_s, u"reftpkv_mat_list.htm?"_s},
        {kTplZepoRefUzlyProstrList, u"TPKV katalogy - referenční prostředky ochraňovatelů"_s,
         u"Přehled referenčních prostředků ochraňovatelů"_s, u"refuzly_prostr_list.htm?"_s},
        // The check results are titled as the check's.
        {kTplZepoCheckTypeList, u"Zepo Kontrola - statistika chyb"_s, u"Statistika chyb po kontrole dat na Zepo"_s,
         u"zepocheck_type_list.htm?"_s},
        {kTplZepoCheckEvidSkladyList, u"Zepo Kontrola - chyby v evidenčních skladech"_s,
         u"Přehled chyb v evidenčních skladech"_s, u"zepocheck_evidsklady_list.htm?"_s},
        {kTplZepoCheckMatList, u"Zepo Kontrola - chyby v katalogu Zepo"_s, u"Přehled chyb v katalogu Zepo"_s,
         u"zepocheck_mat_list.htm?"_s},
        {kTplZepoCheckProstrList, u"Zepo Kontrola - chyby v katalogu prostředků"_s,
         u"Přehled chyb v katalogu prostředků"_s, u"zepocheck_prostr_list.htm?"_s},
        {kTplZepoCheckUctStavList, u"Zepo Kontrola - chyby v účetních stavech"_s, u"Přehled chyb v účetních stavech"_s,
         u"zepocheck_uctstav_list.htm?"_s},
        {kTplZepoCheckUzlyList, u"Zepo Kontrola - chyby podle ochraňovatelů"_s, u"Přehled chyb podle ochraňovatelů"_s,
         u"zepocheck_uzly_list.htm?"_s},
        // The transfer-file registers are titled as overviews; the update list's help is spelled its own way.
        {kTplNstList, u"Přehled archivních nst"_s, u"Přehled archivních nst"_s, u"nst_formlist.htm"_s},
        {kTplNstUpdList, u"Přehled aktualizačních nst"_s, u"Přehled aktualizačních nst"_s, u"nstUpd_formlist.htm"_s},
        {kTplBortekRozhList, u"Přehled rozhodnutí z Bortek"_s, u"Přehled rozhodnutí z Bortek"_s,
         u"bortek_rozh_list.htm?"_s},
        {kTplBortekZdrojeList, u"Přehled denních změn množství"_s, u"Přehled denních změn množství"_s,
         u"bortek_zdroje_list.htm?"_s},
    };
    // Ids whose strings are not simply the caption of their row. The last loop leaves their texts
    // uncompared, and the table above holds the expected ones. An id that gets a string of its own
    // belongs in both places.
    const std::set<int> ownStrings = {kTplZdrojeSilyList,
                                      kTplZdrojeSluzbyList,
                                      kTplSkupinyList,
                                      kTplZdrojeProstrZajTechList,
                                      kTplMapObrForm,
                                      kTplMapProfilList,
                                      kTplKpList,
                                      kTplKpObjTreeZpr,
                                      kTplVlakyVozidlaList,
                                      kTplVlakyVozyTypyList,
                                      kTplVlakyVozyList,
                                      kTplVlakyVozyOrgList,
                                      kTplZepoImportMatList,
                                      kTplZepoImportStavyList,
                                      kTplZepoRefEvidSkladyList,
                                      kTplZepoRefProstrList,
                                      kTplZepoRefMatList,
                                      kTplZepoRefUzlyProstrList,
                                      kTplZepoCheckTypeList,
                                      kTplZepoCheckEvidSkladyList,
                                      kTplZepoCheckMatList,
                                      kTplZepoCheckProstrList,
                                      kTplZepoCheckUctStavList,
                                      kTplZepoCheckUzlyList,
                                      kTplNstList,
                                      kTplNstUpdList,
                                      kTplBortekRozhList,
                                      kTplBortekZdrojeList};
    for (const Case& c : cases) {
        EXPECT_EQ(QelTemplateString(c.id, kTemplateTitleLine), c.title) << c.id;
        EXPECT_EQ(QelTemplateString(c.id, kTemplateNameLine), c.name) << c.id;
        EXPECT_EQ(QelTemplateString(c.id, kTemplateHelpLine), c.help) << c.id;
    }

    // The stock overviews that a search or a form opens are named as what they list, not as the table they read.
    const struct
    {
        // Just the name line is checked for these, not the title or the help.
        int id;
        QString name;
    } overviews[] = {
        {kTplEvidStavPohShrList, u"Stavy na skladech s obraty"_s},
        {kTplEvidStavSPohShrList, u"Stavy na skladech se souhrny pohybů"_s},
        {kTplEvidDoklPolOrgList, u"Přehled příjmů a výdejů za organizace"_s},
    };
    for (const auto& overview : overviews)
        EXPECT_EQ(QelTemplateString(overview.id, kTemplateNameLine), overview.name) << overview.id;

    // Every form's window is titled by the form's name, not by the program and the node alone.
    QStringList untitled;
    for (std::span<const SQelTemplateRow> rows : QelTemplateRows()) {
        for (const SQelTemplateRow& row : rows) {
            // The three registrations that count as forms here. Rows of other kinds may have an
            // empty name without being reported.
            const bool form = row.registration == EQelRegistration::FormTemplate ||
                              row.registration == EQelRegistration::KpFormTemplate ||
                              row.registration == EQelRegistration::DetailSaveTemplate;
            if (form && QelTemplateString(row.id, kTemplateNameLine).isEmpty())
                untitled << u"%1 %2"_s.arg(row.id).arg(QString::fromUtf16(row.view));
        }
    }
    // Compared with an empty list and not by its size, so a failure prints the id and view of each
    // untitled form.
    EXPECT_EQ(untitled, QStringList());

    // Every module's captions reach the string of their id.
    int captions = 0;
    for (std::span<const SQelTemplateRow> rows : QelTemplateRows()) {
        for (const SQelTemplateRow& row : rows) {
            // Null for a row without a caption, which has nothing to compare.
            const char16_t* caption = QelTemplateCaption(row);
            if (!caption)
                continue;
            // Counted before the ids with their own strings are skipped, so the total of 158
            // includes them.
            ++captions;
            if (ownStrings.contains(row.id))
                continue;
            // For the remaining rows the caption must arrive unchanged in both lines, title and
            // name.
            EXPECT_EQ(QelTemplateString(row.id, kTemplateTitleLine), QString::fromUtf16(caption)) << row.id;
            EXPECT_EQ(QelTemplateString(row.id, kTemplateNameLine), QString::fromUtf16(caption)) << row.id;
        }
    }
    // A module whose captions were lost would pass the loop unnoticed, as its rows would be
    // skipped; the fixed total catches that.
    EXPECT_EQ(captions, 158);
}

} // namespace ZYR_UNITY_ID
} // namespace
