/*
 * Drives a list window by Ctrl+P through the report selection dialog to a report window, and
 * checks each stage. The fixture registers view, recordset and report set classes under string
 * names, then gives a document manager two templates that refer to those names, one for the list
 * and one for its report. The list points at the report template by id, which is how the key press
 * finds its reports. The registrations and the shell app pointer outlive a single case, so
 * teardown has to reset them.
 */
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/QelShellTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/report/ZyrReportDocument.h"
#include "framework/report/ZyrReportFrame.h"
#include "framework/report/ZyrReportPrinter.h"
#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrReportView.h"
#include "framework/report/ZyrReportset.h"
#include "framework/report/ZyrReportsetRegistry.h"
#include "framework/report/ZyrSelectReportDialog.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrClientListView.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelMenuIds.h"

#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kList = 1991;
constexpr int kReport = 1994;
constexpr int kTitlePersons = 9211;
constexpr int kTitleByOrg = 9212;

// A list of the fixture's persons that prints through its report set.
class CPrintableList : public CZyrClientListView
{
public:
    CPrintableList()
    {
        // The preselected title is the second one the report set adds, so a test can tell a real
        // preselection from a dialog that simply stands on its top row.
        SetPreselectedReport(kTitleByOrg);
        // Must equal the id under which the fixture adds the report template to the manager; it is
        // the only link from this list to its reports.
        SetReportTemplateId(kReport);
    }
    void DefineColumns() override
    {
        AddColumn("Osoby.Prijmeni", kCapPrijmeni, kColumnLeft, 150);
        AddColumn("Osoby.Jmeno", kCapJmeno, kColumnLeft, 100);
    }
    // The cast is unchecked and holds because the list template names CRsFixOsoby as its recordset
    // class. The m_pOrg lookup is marked used before the unused ones are removed; no column above
    // reads from it, so nothing else in this class would mark it.
    bool AcceptRecordset(CZyrRecordset* pSet) override
    {
        auto* osoby = static_cast<CRsFixOsoby*>(pSet);
        osoby->Initialize();
        osoby->m_pOrg->SetUsed();
        osoby->RemoveUnusedLookups();
        return true;
    }
};

class CListReport : public CZyrReportTemplate
{
public:
    explicit CListReport(int nTitleId) : CZyrReportTemplate(nTitleId) { SetListBound(true); }
};

// Two list-bound templates: the set of a list.
class CFixtureReport : public CZyrReportset
{
public:
    void CreateTemplates() override
    {
        // The order of adding is the order of the dialog's rows: "Seznam osob" is expected at row
        // 0.
        AddTemplate(new CListReport(kTitlePersons));
        AddTemplate(new CListReport(kTitleByOrg));
    }
};

// Deferred deletions are flushed first, because a window closed with deleteLater stays among the
// top-level widgets until its event is handled and would still be counted. The result is a
// snapshot of plain pointers, so call again after anything that may open or close a frame.
std::vector<CZyrReportFrame*> ReportFrames()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<CZyrReportFrame*> frames;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = dynamic_cast<CZyrReportFrame*>(window))
            frames.push_back(frame);
    }
    return frames;
}

// Queues a step for the modal dialog that the caller is about to open. It has to be called
// beforehand: the dialog runs its own event loop, and the zero timer fires inside it while the
// caller is still waiting for the key press to return.
void InTheSelection(std::function<void(CZyrSelectReportDialog*)> step)
{
    QTimer::singleShot(0, CaseObject(), [step] {
        auto* dialog = dynamic_cast<CZyrSelectReportDialog*>(QApplication::activeModalWidget());
        // A failed assertion leaves only this lambda, so the step is not run without a dialog, but
        // the test body goes on.
        ASSERT_TRUE(dialog) << "no selection dialog";
        step(dialog);
    });
}

class ReportWindowTemplateTest : public UiDatabaseTest
{
protected:
    void SetUp() override
    {
        UiDatabaseTest::SetUp();
        // A return from the base SetUp does not end this one, so a skipped or failed setup must be
        // caught here before the fixture data is created.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The texts and the report set are registered once per process.
        static const bool registered = [] {
            ZyrAddStrings({{kTitlePersons, QStringLiteral("Seznam osob")},
                           {kTitleByOrg, QStringLiteral("Osoby podle organizací")}});
            ZYR_REGISTER_REPORTSET_CLASS(CFixtureReport);
            return true;
        }();
        (void)registered;
        CreateFixture(5);
        // The factory replaced here is kept so that TearDown can put the same one back; the list
        // view's name gets an empty factory there instead.
        m_previousView = ZyrReplaceViewClass(QStringLiteral("CZyrReportView"), [] { return new CZyrReportView; });
        ZyrReplaceViewClass(QStringLiteral("CPrintableList"), [] { return new CPrintableList; });
        ZyrReplaceRecordsetClass(QStringLiteral("CRsFixOsoby"), ZyrRecordsetClassOf<CRsFixOsoby>());
        ZyrSetPrinterFactory([] { return ZyrCreatePdfPrinter(); });
        m_app.m_pDatabase = &ZyrDb();
        QelSetShellApp(&m_app);
        ZyrSetDocManager(&m_manager);
        // The class names must match the registrations above letter by letter, since the template
        // knows its recordset and view only as strings.
        m_manager.AddTemplate(std::make_unique<CZyrMultiDocTemplate>(
            kList, kMenuList, EZyrTemplateKind::Single, QStringLiteral("CRsFixOsoby"), QStringLiteral("CBaseListFrame"),
            QStringLiteral("CPrintableList")));
        auto report =
            std::make_unique<CZyrMultiDocTemplate>(kReport, kMenuReport, EZyrTemplateKind::Report, QString(),
                                                   QStringLiteral("CZyrReportFrame"), QStringLiteral("CZyrReportView"));
        // Set before the move, which leaves the report pointer null.
        report->SetReportClass(QStringLiteral("CFixtureReport"));
        m_manager.AddTemplate(std::move(report));
    }

    void TearDown() override
    {
        // The report windows go first, while the printer factory, the view classes and the
        // database fixture they were opened with are still in place.
        for (CZyrReportFrame* frame : ReportFrames())
            delete frame;
        ZyrSetPrinterFactory(nullptr);
        ZyrReplaceViewClass(QStringLiteral("CZyrReportView"), m_previousView);
        ZyrReplaceViewClass(QStringLiteral("CPrintableList"), {});
        ZyrReplaceRecordsetClass(QStringLiteral("CRsFixOsoby"), nullptr);
        QelSetShellApp(nullptr);
        UiDatabaseTest::TearDown();
    }

    CTestShellApp m_app;
    CQelZyrDocManager m_manager;
    CZyrViewFactory m_previousView;
};

TEST_P(ReportWindowTemplateTest, CtrlPInAListOpensTheSelectionOfItsReportSet)
{
    ASSERT_TRUE(m_manager.OpenTemplate(kList, nullptr));
    CZyrTemplateFrame* list = m_manager.FindTemplate(kList)->FindOpenFrame();
    ASSERT_TRUE(list);
    QWidget* rows = list->GetViews().front()->GetViewWidget();
    // Each press activates the list and focuses its rows again, as the dialog of the press before
    // took the focus away.
    const auto pressCtrlP = [list, rows](std::function<void(CZyrSelectReportDialog*)> step) {
        list->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(list));
        rows->setFocus();
        // Queued only after the wait for activation: that wait processes events, and a timer
        // started earlier could fire there, before a dialog exists.
        InTheSelection(std::move(step));
        QTest::keyClick(rows, Qt::Key_P, Qt::ControlModifier);
    };

    pressCtrlP([](CZyrSelectReportDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Výběr tisku");
        ASSERT_EQ(dialog->GetList()->count(), 2);
        EXPECT_EQ(dialog->GetList()->item(0)->text(), "Seznam osob");
        EXPECT_EQ(dialog->GetList()->currentItem()->text(), "Osoby podle organizací");
        EXPECT_TRUE(dialog->GetButton(kCmdReport)->isDefault());
        dialog->GetButton(kCmdCancel)->click();
    });
    // The cancelled round must leave nothing behind, or the count of one after the second round
    // would not prove that the second press opened the window.
    EXPECT_TRUE(ReportFrames().empty()) << "Storno leaves no window";

    // Confirms without touching the list, so the title checked below can come only from the
    // preselected row.
    pressCtrlP([](CZyrSelectReportDialog* dialog) { dialog->GetButton(kCmdReport)->click(); });
    ASSERT_EQ(ReportFrames().size(), 1u);
    CZyrReportFrame* frame = ReportFrames().front();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->windowTitle().contains(QStringLiteral("Osoby podle organizací")));
    QStringList menus;
    for (QAction* action : frame->menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, QStringList({"&Soubor", "&Zobrazit"}));
    // The report set still refers to the list it was called from: its five rows are the five asked
    // of CreateFixture.
    EXPECT_EQ(frame->GetReportDocument()->GetReportset()->GetCallingList()->GetRowCount(), 5);
}

// Both templates of the set are list-bound, so without a calling list none remains. The open must
// fail with exactly one message and no half-built window.
TEST_P(ReportWindowTemplateTest, AReportIdOpenedWithoutAListHasNoTemplateToOffer)
{
    EXPECT_FALSE(m_manager.OpenTemplate(kReport, nullptr));
    ASSERT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_EQ(Messages().m_boxes[0].text, "Není definována žádná tisková sestava !");
    EXPECT_TRUE(ReportFrames().empty());
}

ZYR_INSTANTIATE_DATABASE_TESTS(ReportWindowTemplateTest);

} // namespace ZYR_UNITY_ID
} // namespace
