/*
 * Opens the dialogs, wizard pages and search pages of one module per case and checks that each
 * shows whole at its first size, on SQLite and on PostgreSQL. A case's index chooses the module
 * for the test's name, and the running test reads the module back from that name. ModuleDialogs
 * supplies items made of a name and an opener; ExpectWhole calls the opener once per page with a
 * fresh keep, then shows, measures and counts the window. Search pages come from the codes
 * registered with CWizQOpen instead, and the text of a refused second registration tells whose
 * they are.
 */
#include "app/QelAboutDlg.h"
#include "app/ZyrLoginDialog.h"
#include "app/seed/QelModules.h"
#include "app/seed/WizCreasql.h"
#include "app/seed/WizCreasqlConnection.h"
#include "app/tests/AppTestSupport.h"
#include "app/tests/walks/ViewWalk.h"
#include "app/tests/walks/WalkModules.h"
#include "app/tests/walks/WholeControls.h"
#include "exchange/crypto/view/KeyLoginDialog.h"
#include "exchange/ftp/view/WizFtpClient.h"
#include "exchange/nodes/view/PrenUzleDlg.h"
#include "exchange/transfer/view/HashViewDialog.h"
#include "exchange/transfer/view/PswSecDialog.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/update/view/WizFtpUpdate.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/testkit/RegistrationRefusal.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/view/mapwindow/MapMeasureDlg.h"
#include "mapengine/view/mapwindow/ZyrMapView.h"
#include "maps/view/mapwindow/MapFieldsOpenDialog.h"
#include "maps/view/profiles/MapPodklCopyDialog.h"
#include "maps/view/shapefiles/ExportShpConditionDialog.h"
#include "maps/view/wizards/TrWizMapParam.h"
#include "maps/view/wizards/WizMapParam.h"
#include "maps/view/wizards/WizMapShp.h"
#include "maps/view/wizards/WizMapZakr.h"
#include "notify/insert/view/WizInsKu.h"
#include "notify/insert/view/WizInsOrgRow.h"
#include "notify/mobile/view/KuNazAnPrj.h"
#include "notify/reports/view/HlasNewPage.h"
#include "notify/reports/view/HlasPage.h"
#include "notify/view/activations/WizVzdAkt.h"
#include "notify/view/messages/WizZpr.h"
#include "plan/generation/view/WizWrdKp.h"
#include "plan/view/WizInsKp.h"
#include "product/core/QelParam.h"
#include "query/view/pages/WizQOpen.h"
#include "query/view/pages/WizQPage.h"
#include "registers/persons/view/addressbook/OsobyPage.h"
#include "registers/resources/view/means/ZdrojeProstrCopyDialog.h"
#include "risk/view/threats/OhrozeniCopyDialog.h"
#include "stock/checks/view/TpkvCheckPage.h"
#include "stock/operations/view/EvidDoklCopyDialog.h"
#include "stock/operations/view/EvidUctSumDlg.h"
#include "stock/operations/view/EvidZukaCopyDialog.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// What a walk item opens, and what has to outlive it: a dialog's parent view, a wizard's connection. The things go
// in the reverse order of their making.
class CWalkKeep
{
public:
    // The order in which a vector destroys its elements is not fixed by the standard, so they are
    // popped from the back one by one. A sheet made after its connection is thereby gone before
    // the connection is.
    ~CWalkKeep()
    {
        while (!m_kept.empty())
            m_kept.pop_back();
    }
    // Takes ownership and hands back a plain pointer that is valid until the keep is destroyed.
    template <class T> T* Keep(std::unique_ptr<T> thing)
    {
        // Read before the move below, which leaves thing empty.
        T* kept = thing.get();
        // The shared_ptr is made for T and only then converted to void, so it remembers how to
        // delete a T although the vector no longer knows the type.
        m_kept.push_back(std::shared_ptr<T>(std::move(thing)));
        return kept;
    }

private:
    std::vector<std::shared_ptr<void>> m_kept;
};

// A dialog of the walk, or a wizard whose every page it opens; the dialog belongs to the keep.
struct SWalkDialog
{
    // Ends up in failure traces and in the file names of the grabs, so two items of one class need
    // different names.
    QString name;
    // Called anew for each page of a wizard, so it has to build a new window every time and must
    // not hand out an earlier one.
    std::function<QDialog*(CWalkKeep& keep)> open;
};

// For dialogs that a default constructor makes ready to show; those that need data, a parent or a
// connection have a lambda of their own in ModuleDialogs.
template <class Dialog> SWalkDialog Plain(const QString& name)
{
    return {name, [](CWalkKeep& keep) { return keep.Keep(std::make_unique<Dialog>()); }};
}

// A wizard with its pages added.
template <class Sheet> SWalkDialog Wizard(const QString& name)
{
    return {name, [](CWalkKeep& keep) {
                auto* sheet = keep.Keep(std::make_unique<Sheet>());
                // The pages have to be there when the opener returns: ExpectWhole reads the page
                // count next and fails a sheet that has none.
                sheet->AddPages();
                return sheet;
            }};
}

// The wizard of the sheet made by make, with its pages added; its pages let the walk on without what they
// require, which a user types before going on.
SWalkDialog Unchecked(const QString& name, const std::function<std::unique_ptr<CZyrPropertySheetEx>()>& make)
{
    // make is captured by copy, because the opener runs long after the argument, often a
    // temporary, is gone.
    return {name, [make](CWalkKeep& keep) {
                CZyrPropertySheetEx* sheet = keep.Keep(make());
                sheet->AddPages();
                // Runs after AddPages, as only pages already in the sheet can be reached here.
                for (int page = 0; page < sheet->GetPageCount(); ++page)
                    sheet->GetPage(page)->SetValidate(false);
                return sheet;
            }};
}

template <class Sheet> SWalkDialog UncheckedWizard(const QString& name)
{
    // The lambda returns a unique_ptr to the derived sheet, which std::function converts to the
    // base pointer that Unchecked expects.
    return Unchecked(name, [] { return std::make_unique<Sheet>(); });
}

// A page that its command shows alone in a sheet of the caption.
template <class Page> SWalkDialog PageInSheet(const QString& name, int captionId)
{
    return {name, [captionId](CWalkKeep& keep) {
                auto* sheet = keep.Keep(std::make_unique<CZyrPropertySheetEx>(captionId));
                // The sheet's stack owns the page.
                sheet->AddPage(new Page);
                return sheet;
            }};
}

// The completeness check's sheet of a node of the designation.
SWalkDialog TpkvCheck(int designation)
{
    // The designation becomes part of the name, so 0, 2 and 4 give CTpkvCheckSheet-0, -2 and -4.
    return {u"CTpkvCheckSheet-%1"_s.arg(designation), [designation](CWalkKeep& keep) {
                auto* sheet = keep.Keep(std::make_unique<CTpkvCheckSheet>(designation));
                sheet->AddPages();
                return sheet;
            }};
}

// The dialogs and wizards of each module that no registry lists; the search pages come from the search sheet's.
std::vector<SWalkDialog> ModuleDialogs(const QString& module)
{
    // The names compared here are those of DialogWalkModules, slashes included; a spelling that
    // differs falls through to the empty list at the end.
    if (module == u"app") {
        return {
            Plain<CQelZyrAboutDlg>(u"CQelZyrAboutDlg"_s),
            Plain<CZyrAboutDlg>(u"CZyrAboutDlg"_s),
            Plain<CQelZyrLoginDialog>(u"CQelZyrLoginDialog"_s),
            {u"CWizCreasql"_s,
             [](CWalkKeep& keep) {
                 // Kept before the sheet, which is built on a reference to it; the keep's reverse
                 // order then destroys the sheet first.
                 CWizCreasqlConnection* connection = keep.Keep(std::make_unique<CWizCreasqlConnection>());
                 auto* sheet = keep.Keep(std::make_unique<CWizCreasql>(*connection));
                 sheet->AddPages();
                 return sheet;
             }},
        };
    }
    if (module == u"exchange") {
        return {
            Plain<CKeyLoginDialog>(u"CKeyLoginDialog"_s),
            Wizard<CWizFtpClient>(u"CWizFtpClient"_s),
            {u"CPrenUzleDlg"_s,
             [](CWalkKeep& keep) {
                 // The node lists and the flag are set before the dialog is returned, since
                 // ExpectWhole shows it straight away. Both lists hold two entries.
                 auto* dialog = keep.Keep(std::make_unique<CPrenUzleDlg>());
                 dialog->m_arrNazUzlu = {u"Krajský úřad"_s, u"Obec s rozšířenou působností"_s};
                 dialog->m_arrGidUzlu = {u"11111111-2222-3333-4444-555555555555"_s,
                                         u"66666666-7777-8888-9999-AAAAAAAAAAAA"_s};
                 dialog->m_bOwnNodeInFile = true;
                 return dialog;
             }},
            Plain<CHashViewDialog>(u"CHashViewDialog"_s),
            Plain<CPswSecDialog>(u"CPswSecDialog"_s),
            Wizard<CWizPren>(u"CWizPren"_s),
            Wizard<CWizFtpUpdate>(u"CWizFtpUpdate"_s),
        };
    }
    if (module == u"maps") {
        std::vector<SWalkDialog> dialogs = {
            {u"CMapMeasureDlg"_s,
             [](CWalkKeep& keep) {
                 // Only the view goes into the keep. It is made first because the dialog is
                 // constructed on it and needs it for as long as it is open.
                 CZyrMapView* view = keep.Keep(std::make_unique<CZyrMapView>());
                 return new CMapMeasureDlg(view);
             }},
            Plain<CMapFieldsOpenDialog>(u"CMapFieldsOpenDialog"_s),
            Plain<CMapImageOpenDialog>(u"CMapImageOpenDialog"_s),
            {u"CMapPodklCopyDialog"_s,
             [](CWalkKeep& keep) {
                 return keep.Keep(
                     std::make_unique<CMapPodklCopyDialog>(CTrCopyMapPodkl::SNames{.strSourceIde = u"KRAJ"_s,
                                                                                   .strSourceName = u"Mapa kraje"_s,
                                                                                   .nMaxIde = 20,
                                                                                   .nMaxName = 60,
                                                                                   .strNewIde = u"KRAJ2"_s,
                                                                                   .strNewName = u"Mapa kraje 2"_s}));
             }},
            {u"CExportShpConditionDialog"_s,
             [](CWalkKeep& keep) {
                 return keep.Keep(std::make_unique<CExportShpConditionDialog>(
                     CTrExportShpCondition::SChoice{.strInputName = u"obce.shp"_s}));
             }},
            {u"CWizMapShp"_s, [](CWalkKeep& keep) { return keep.Keep(std::make_unique<CWizMapShp>(kMapObjPoint)); }},
            Wizard<CWizMapZakr>(u"CWizMapZakr"_s),
        };
        // One sheet per mode, each holding what AddPageForMode adds for it. The mode is captured
        // by value, as the loop variable is gone when the opener runs.
        for (const long mode : {CTrWizMapParam::kDefaultProfile, CTrWizMapParam::kGpsLastRead}) {
            dialogs.push_back({u"CWizMapParam-"_s + QString::number(mode), [mode](CWalkKeep& keep) {
                                   auto* sheet = keep.Keep(std::make_unique<CWizMapParam>());
                                   sheet->AddPageForMode(mode);
                                   return sheet;
                               }});
        }
        return dialogs;
    }
    if (module == u"notify") {
        std::vector<SWalkDialog> dialogs = {
            UncheckedWizard<CWizInsKu>(u"CWizInsKu"_s),
            Wizard<CKuNazAnPrjSheet>(u"CKuNazAnPrjSheet"_s),
            PageInSheet<CHlasPage>(u"CHlasPage"_s, CHlasPage::kCapSheet),
            PageInSheet<CHlasNewPage>(u"CHlasNewPage"_s, CHlasNewPage::kCapSheet),
            Wizard<CWizZpr>(u"CWizZpr"_s),
        };
        // The declarations are static members, so the captured pointers stay good after the loop.
        // The sheet's constructor takes arguments, which is why Unchecked is called directly and
        // not through UncheckedWizard.
        for (const SWizInsOrgRowDecl* decl :
             {&CWizInsOrgRow::kProcessor, &CWizInsOrgRow::kSolver, &CWizInsOrgRow::kEventSolver}) {
            dialogs.push_back(Unchecked(u"CWizInsOrgRow-"_s + QString::number(decl->dialog),
                                        [decl] { return std::make_unique<CWizInsOrgRow>(*decl, nullptr); }));
        }
        for (const bool notification : {false, true}) {
            // QString::number takes the bool as an int, so the names end in -0 and -1.
            dialogs.push_back({u"CWizVzdAktSheet-"_s + QString::number(notification), [notification](CWalkKeep& keep) {
                                   auto* sheet = keep.Keep(
                                       std::make_unique<CWizVzdAktSheet>(notification, u"Dostavte se ihned."_s));
                                   sheet->AddPages();
                                   return sheet;
                               }});
        }
        return dialogs;
    }
    if (module == u"plan")
        return {UncheckedWizard<CWizInsKp>(u"CWizInsKp"_s), UncheckedWizard<CWizWrdKp>(u"CWizWrdKp"_s)};
    if (module == u"registers/persons")
        return {PageInSheet<COsobyPage>(u"COsobyPage"_s, COsobyPage::kCapSheet)};
    if (module == u"registers/resources") {
        return {{u"CZdrojeProstrCopyDialog"_s, [](CWalkKeep& keep) {
                     return keep.Keep(std::make_unique<CZdrojeProstrCopyDialog>(
                         SZdrojeProstrCopyNames{.strSourceName = u"Deka vlněná"_s,
                                                .strSourceIde = u"000123"_s,
                                                .strNewIde = u"000124"_s,
                                                .strNewName = u"Deka vlněná 2"_s,
                                                .nMaxIde = 20,
                                                .nMaxName = 60}));
                 }}};
    }
    if (module == u"risk") {
        return {{u"COhrozeniCopyDialog"_s, [](CWalkKeep& keep) {
                     return keep.Keep(std::make_unique<COhrozeniCopyDialog>(u"Povodeň na Labi"_s, 100));
                 }}};
    }
    if (module == u"stock") {
        return {{u"CEvidUctSumDlg"_s,
                 [](CWalkKeep& keep) {
                     auto* dialog = keep.Keep(std::make_unique<CEvidUctSumDlg>(0, 0, nullptr));
                     // Called by hand, so that the dialog has been initialised before ExpectWhole
                     // shows and measures it.
                     dialog->OnInitDialog();
                     return dialog;
                 }},
                {u"CEvidDoklCopyDialog"_s,
                 [](CWalkKeep& keep) {
                     return keep.Keep(std::make_unique<CEvidDoklCopyDialog>(u"P-0007"_s, u"P-0008"_s, 20));
                 }},
                {u"CEvidDoklReverseCopyDialog"_s,
                 [](CWalkKeep& keep) {
                     return keep.Keep(std::make_unique<CEvidDoklReverseCopyDialog>(u"P-0007"_s, u"P-0008"_s, 20));
                 }},
                {u"CEvidZukaCopyDialog"_s,
                 [](CWalkKeep& keep) { return keep.Keep(std::make_unique<CEvidZukaCopyDialog>(u"N-0008"_s, 20)); }},
                // The completeness check's page of a plain, a QMT and a logistics node.
                TpkvCheck(0),
                TpkvCheck(2),
                TpkvCheck(4)};
    }
    // Reached by modules without a list here, such as query or codelists; their case then depends
    // on the search pages alone.
    return {};
}

// The modules whose dialogs and pages the walk opens: those of the template walks, and those that only enter search
// pages.
const QStringList& DialogWalkModules()
{
    // The order matters: DialogCaseName turns a case's index into a position in this list. It is
    // built once, at the first call, so the returned reference stays valid.
    static const QStringList modules = WalkModuleNames() + QStringList{u"query"_s};
    return modules;
}

// The module that entered the search page of the code: its registrant, as the search sheet names it where it refuses
// the code again; the search sheet's own pages are the query module's.
QString SearchPageModule(int code)
{
    const QString again = u"walks"_s;
    // The code must be registered already, for the answer is read from the refusal of this second
    // attempt, made under the name "walks".
    const QString refusal = RegistrationRefusal(again, [code] { CWizQOpen::RegisterPage(code, nullptr); });
    const QString end = u" a "_s + again + u'.';
    // Takes what stands between the first ": " and the ending. A refusal ending in ": notify/view
    // a walks." gives "notify/view", since the ending " a walks." is 9 characters long. Text
    // without that ending gives an empty name, which matches no module.
    const QString registrant = refusal.endsWith(end) ? refusal.section(u": "_s, 1).chopped(end.size()) : QString();
    // Drops the 5 characters of "/view", so "registers/persons/view" becomes "registers/persons";
    // other names pass unchanged.
    return registrant.endsWith(u"/view"_s) ? registrant.chopped(5) : registrant;
}

// The viewport of the scroll area that holds the page.
const QWidget* ScrolledIn(const QWidget* page)
{
    // Starts at the parent, so a page that is a scroll area itself is not taken for its own
    // container; the nearest area above it wins.
    for (const QWidget* up = page->parentWidget(); up; up = up->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(up))
            return area->viewport();
    }
    // ExpectWhole reports this null as a failure when it goes through the shown parts.
    return nullptr;
}

// The test parameter carries only the database kind; which module a case walks follows from its
// position in this list.
std::vector<TestDbKind> DialogCaseKinds()
{
    std::vector<TestDbKind> kinds;
    // Every module adds exactly two neighbouring entries, which the division by 2 in
    // DialogCaseName relies on.
    for (qsizetype module = 0; module < DialogWalkModules().size(); ++module)
        kinds.insert(kinds.end(), {TestDbKind::Sqlite, TestDbKind::PostgreSql});
    return kinds;
}

std::string DialogCaseName(const testing::TestParamInfo<TestDbKind>& info)
{
    // Index 5, for example, is the third module (5 / 2 = 2) on PostgreSQL. Slashes become
    // underscores because GoogleTest allows only letters, digits and underscores in such names;
    // the replacement works on a copy, as the list is const.
    return TestDbKindName(info) + '_' +
           QString(DialogWalkModules().at(qsizetype(info.index / 2))).replace(u'/', u'_').toStdString();
}

// Every dialog and wizard page of the case's module at the size it first opens with: whole on the screen, every
// control whole in it, nothing over another.
class DialogFramesTest : public AppStartedTest
{
protected:
    void AfterStart(const QString&) override { QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode()); }
    QString CaseModule() const
    {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The parameter's name follows the last slash, and the module follows the first underscore
        // after it: from "…/<kind>_registers_persons" this cuts "registers_persons". The kind's
        // own name therefore has to be free of underscores.
        const QString module = QString::fromStdString(test.substr(test.find('_', test.rfind('/') + 1) + 1));
        // Each known name is converted and compared, because turning underscores back into slashes
        // could not tell a replaced slash from a real underscore.
        for (const QString& name : DialogWalkModules()) {
            if (QString(name).replace(u'/', u'_') == module)
                return name;
        }
        return QString();
    }
    // The window shown whole on the screen, each page of a wizard in turn on a wizard of its own, so that no page
    // refuses to let the walk on.
    void ExpectWhole(const SWalkDialog& item)
    {
        SCOPED_TRACE(item.name.toStdString());
        // One pass is enough for a plain dialog. A sheet raises the number during the first pass,
        // so three pages mean three sheets, opened at pages 0, 1 and 2.
        int pages = 1;
        for (int page = 0; page < pages; ++page) {
            CWalkKeep keep;
            QDialog* dialog = item.open(keep);
            // A fatal failure leaves only this function, so the test still goes on to its next
            // item.
            ASSERT_NE(dialog, nullptr);
            auto* sheet = dynamic_cast<CZyrPropertySheetEx*>(dialog);
            QWidget* area = dialog;
            QString name = item.name;
            if (sheet) {
                pages = sheet->GetPageCount();
                ASSERT_GT(pages, 0);
                sheet->Start();
                QApplication::processEvents();
                ASSERT_TRUE(sheet->ActivatePage(sheet->GetPage(page))) << page;
                area = sheet->GetActivePage();
                // Adds the page's class, which keeps the grabs of one wizard's pages apart.
                name += u'-' + WalkClassOf(*sheet->GetActivePage());
            } else {
                dialog->show();
            }
            // Lets the pending show and layout events run, so that the sizes measured below are
            // final.
            QApplication::processEvents();
            SCOPED_TRACE(name.toStdString());
            // Taken before the checks, so a picture exists even when one of them ends the
            // function.
            Grab(dialog, name);
            const QString title = dialog->windowTitle().trimmed();
            EXPECT_FALSE(title.isEmpty() || title == QApplication::applicationName() || title == App().GetVersionText())
                << "titled " << title.toStdString();
            ExpectOnScreen(dialog);
            // What the window shows of the page (a tall one scrolls) and its buttons lie in it.
            std::vector<const QWidget*> shown = {area};
            if (sheet) {
                // The viewport stands in for the page, which may be larger than the window. A
                // missing button comes back as null and fails below.
                shown = {ScrolledIn(area), ZyrFindControl(sheet, kCmdWizFinish), ZyrFindControl(sheet, kCmdCancel)};
            }
            for (const QWidget* part : shown) {
                // Fatal on purpose: further down ScrolledIn(area) is dereferenced without another
                // test.
                ASSERT_NE(part, nullptr);
                // The part's corner is mapped into the dialog's coordinates. In a dialog 320 wide,
                // a part at x 10 may be 310 wide, ending at pixel 319; 311 would fail.
                EXPECT_TRUE(dialog->rect().contains(QRect(part->mapTo(dialog, QPoint()), part->size())));
            }
            // A page shows whole without scrolling.
            if (const auto* scroll =
                    sheet ? qobject_cast<const QScrollArea*>(ScrolledIn(area)->parentWidget()) : nullptr) {
                // Asked while the window is shown, since isVisible is false for every child of a
                // hidden window.
                EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << "a scroll bar on the page";
                EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "a scroll bar on the page";
            }
            ExpectWholeOnEveryTab(area, area);
            WriteGeometry(name, area, area, "first");
            EXPECT_EQ(App().m_boxes.m_texts, QStringList()) << "a box at the opening";
            // Emptied so that a box reported for this page does not fail the next one too.
            App().m_boxes.m_texts.clear();
            ++m_nChecked;
            dialog->hide();
        }
    }
    // A look at the window, when a folder for the grabs is given.
    static void Grab(QWidget* window, const QString& name)
    {
        // An unset or empty variable means that no picture is written.
        const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
        if (!folder.isEmpty())
            window->grab().save(folder + u'/' + name + u".png"_s);
    }

    // Windows that came through to the end of ExpectWhole. GoogleTest makes a new fixture for each
    // case, so the count starts at 0 for every module.
    int m_nChecked = 0;
};

// The modules that have no dialog or page of their own yet.
const QStringList kWithoutDialogs = {u"registers/processors"_s, u"registers/services"_s, u"codelists"_s, u"measures"_s};

TEST_P(DialogFramesTest, EveryDialogAndWizardPageOpensWholeAtItsFirstSize)
{
    const QString module = CaseModule();
    // Without this stop, an unrecognised name would open nothing and be reported only as a module
    // lacking dialogs.
    ASSERT_FALSE(module.isEmpty());
    for (const SWalkDialog& item : ModuleDialogs(module))
        ExpectWhole(item);
    for (const int code : CWizQOpen::GetQueryCodes()) {
        // Skips codes for which NewPage gives no page, and pages that belong to another module's
        // case.
        if (!CWizQOpen::NewPage(code) || SearchPageModule(code) != module)
            continue;
        ExpectWhole({u"CWizQOpen-"_s + QString::number(code), [code](CWalkKeep& keep) {
                         auto* sheet = keep.Keep(std::make_unique<CWizQOpen>());
                         // CreateQueryPage takes no code, so the query has to be set before it.
                         sheet->SetQueryId(code);
                         sheet->CreateQueryPage();
                         return sheet;
                     }});
    }
    // Checked in both directions: a listed module must open nothing and any other at least one
    // window, so a case cannot pass by walking nothing unnoticed.
    if (kWithoutDialogs.contains(module))
        EXPECT_EQ(m_nChecked, 0) << module.toStdString() << " has dialogs now: it leaves the list";
    else
        EXPECT_GT(m_nChecked, 0) << module.toStdString() << " has no dialog";
}

// Each module that enters a search page has its walk case.
TEST(DialogFramesModulesTest, EveryModuleOfASearchPageHasItsCase)
{
    // No fixture starts the program for this test, so the modules are registered here before the
    // codes are read.
    QelRegisterModules();
    for (const int code : CWizQOpen::GetQueryCodes()) {
        if (CWizQOpen::NewPage(code)) {
            // A page of a module outside the list would be skipped by every case of the walk
            // without a failure; this is where it shows.
            EXPECT_TRUE(DialogWalkModules().contains(SearchPageModule(code)))
                << code << " " << SearchPageModule(code).toStdString();
        }
    }
}

// Indexes count from 0 within this instantiation, and DialogCaseName depends on that.
INSTANTIATE_TEST_SUITE_P(Db, DialogFramesTest, testing::ValuesIn(DialogCaseKinds()), DialogCaseName);

} // namespace ZYR_UNITY_ID
} // namespace
