/*
 * Opens real windows on a small seeded database and drives them by keys, toolbar buttons and menu
 * items. An event filter catches commands on their way to a frame, which lets shortcuts be
 * compared with menu items without running the commands. Where a command opens a modal dialog, a
 * zero timer is set first: the triggering call blocks until the dialog ends, so the timer's
 * callback has to inspect and finish it from inside the dialog's own event loop. Open prepares the
 * current node, plan and Zpr row that the windows start from, and hands back a frame that is
 * already active.
 */
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/report/ZyrReportFrame.h"
#include "framework/report/ZyrReportView.h"
#include "framework/report/ZyrReportset.h"
#include "framework/report/ZyrSelectReportDialog.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrView.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/testkit/CommandActions.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "plan/view/PlanTemplateIds.h"
#include "plan/view/search/WizQKpOpa.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "query/view/codelists/WizQDzCodes.h"
#include "query/view/pages/WizQOpen.h"
#include "registers/sites/view/SitesTemplateIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <typeinfo>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The commands that reach a frame, kept from it.
class CCommandCatcher : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Everything but commands passes on, so focus, painting and key handling go on as usual.
        if (event->type() != CZyrCommandEvent::EventType())
            return false;
        m_ids << static_cast<CZyrCommandEvent*>(event)->GetId();
        // Returning true stops the event at the filter: the id is noted but the command does not
        // run, so no dialog or new window disturbs the next key.
        return true;
    }
    QList<int> m_ids;
};

// Seeds one chain of rows, Org to Zpr to Kp to KpObj, for the plan-document window. The order of
// the inserts matters, since a later row refers to the keys of earlier ones.
class FrameCommandsTest : public AppStartedTest
{
protected:
    void AfterStart(const QString& own) override
    {
        for (const QString& sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Alfa')"_s,
                 u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr, nOrg) VALUES (1, 'G-Z-1', %1, 'Hasiči', 1)"_s,
                 u"INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, NazKp, IdeVerKp) VALUES (1, 'G-K-1', %1, 1, 'Plán', '1')"_s,
                 u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, NazKpObj, KodTypuKpObj, WbsKpObj) VALUES "
                 "(11, 'G-KO-11', %1, 1, 1, 'Plán', 0, 'G-KO-11')"_s,
             })
            App().GetDatabase()->ExecuteSQL(sql.arg(own));
    }
    // Returns null if the template does not open, has no open frame, or its window does not become
    // active, so a caller needs just one check. The parameters are set anew on each call because a
    // window opened before may have changed them; the 1s are the keys that AfterStart stored.
    CZyrTemplateFrame* Open(int templateId)
    {
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
        QelGetParam()->SetCurKp(1);
        QelGetParam()->SetCurZpr(1);
        if (!Manager().OpenTemplate(templateId, nullptr))
            return nullptr;
        CZyrTemplateFrame* frame = Manager().FindTemplate(templateId)->FindOpenFrame();
        if (!frame)
            return nullptr;
        frame->activateWindow();
        // Qt reports a focus widget only while a window of the application is active, and the
        // tests send their keys to that widget.
        return QTest::qWaitForWindowActive(frame) ? frame : nullptr;
    }
    static std::vector<CZyrReportFrame*> ReportFrames()
    {
        std::vector<CZyrReportFrame*> frames;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Hidden report frames are left out, so the result is what a user would see on screen.
            if (auto* frame = dynamic_cast<CZyrReportFrame*>(window); frame && frame->isVisible())
                frames.push_back(frame);
        }
        return frames;
    }
    // Flattens the menus: an action with a submenu is replaced by the submenu's items, to any
    // depth. The bar [A, B[C, D]] gives A, C, D.
    static QList<QAction*> MenuItems(const QList<QAction*>& actions)
    {
        QList<QAction*> items;
        for (QAction* action : actions)
            items += action->menu() ? MenuItems(action->menu()->actions()) : QList<QAction*>{action};
        return items;
    }
};

// In every pane of the list, form-with-list and plan-document windows, a key of the frame sends its command exactly
// when its menu item is enabled; a form above its list prints as the list does, with the record in the form
// untouched or shown.
TEST_P(FrameCommandsTest, EveryKeyOfAFrameSendsItsCommandExactlyWhenItsMenuItemIsEnabled)
{
    const struct
    {
        const char* name;
        int templateId;
        // The rows are inserted when this entry's turn comes and they stay, so the empty form must
        // stand before the filled one in the table.
        bool rows;  // the register holds two rows
        bool print; // the window prints in every pane
    } frames[] = {
        {"a list", kTplMjList, false, false},
        {"an empty form above its list", kTplNebLatkyFormList, false, true},
        {"a form above its list", kTplNebLatkyFormList, true, true},
        {"the plan-document window", kTplKpObjTreeZpr, false, false},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        if (f.rows)
            App().GetDatabase()->ExecuteSQL(u"INSERT INTO NebLatky (nNebLatky, gNebLatky, nUzlu, NazNebLatky, KodUN) "
                                            "VALUES (1, 'G-N-1', %1, 'Amoniak', '1005'), "
                                            "(2, 'G-N-2', %1, 'Chlor', '1017')"_s.arg(QelGetParam()->GetOwnNode()));
        CZyrTemplateFrame* frame = Open(f.templateId);
        ASSERT_NE(frame, nullptr) << App().m_boxes.m_texts.join(u'|').toStdString();
        const QList<QAction*> items = MenuItems(frame->menuBar()->actions());
        for (size_t pane = 0; pane < frame->GetViews().size(); ++pane) {
            SCOPED_TRACE(pane);
            // Which commands are enabled can depend on the view that has the focus, so the keys
            // are tried again from every pane.
            frame->GetViews()[pane]->GetViewWidget()->setFocus();
            QApplication::processEvents();
            int keys = 0;
            for (QShortcut* shortcut : frame->findChildren<QShortcut*>()) {
                // Shortcut and menu item are paired by their key sequence; a shortcut that no menu
                // item shows has nothing to be compared with and is skipped.
                const auto item = std::find_if(items.begin(), items.end(), [shortcut](const QAction* action) {
                    return ZyrActionFrameKey(action) == shortcut->key();
                });
                if (item == items.end())
                    continue;
                ++keys;
                SCOPED_TRACE((*item)->text().toStdString());
                // The enabled flag is refreshed just before it is read, as it would otherwise show
                // the state from before the focus moved.
                frame->UpdateCommandStates();
                const bool enabled = (*item)->isEnabled();
                if (ZyrActionCommandId(*item) == kCmdReport) {
                    EXPECT_EQ(enabled, f.print);
                }
                // A fresh catcher per key holds the ids of this press alone, so an earlier command
                // cannot count for this one.
                CCommandCatcher catcher;
                frame->installEventFilter(&catcher);
                QTest::keySequence(QApplication::focusWidget(), shortcut->key());
                frame->removeEventFilter(&catcher);
                // Checks both directions at once: an enabled item's command must arrive at the
                // frame, and a disabled item's must not.
                EXPECT_EQ(catcher.m_ids.contains(ZyrActionCommandId(*item)), enabled);
            }
            // If no shortcut matched a menu item, the loop would have checked nothing, which must
            // not count as a pass.
            EXPECT_GT(keys, 0);
        }
        delete frame;
    }
}

// The hazardous substances without a row: their form waits on a new record that nobody typed into. Ctrl+P prints the
// list without saving it first, and "Na obrazovku" shows the empty report; closing asks nothing. Once something is
// typed, closing asks whether to save it.
TEST_P(FrameCommandsTest, AnUntouchedNewRecordPrintsTheEmptyListAndClosesWithoutAQuestion)
{
    CZyrTemplateFrame* frame = Open(kTplNebLatkyFormList);
    ASSERT_NE(frame, nullptr);
    auto* form = FindChildOfClass<CZyrRecordView>(frame);
    ASSERT_NE(form, nullptr);
    // The fixture stores no hazardous substance, so the form has no row to show and starts on a
    // new record.
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    App().m_boxes.m_texts.clear();

    bool chosen = false;
    // Set before the key press, because keyClick does not return while the print dialog is open.
    // If another modal window or none is there, chosen stays false and the check after the key
    // press reports it.
    QTimer::singleShot(0, CaseObject(), [&chosen] {
        auto* dialog = dynamic_cast<CZyrSelectReportDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        chosen = true;
        dialog->GetButton(kCmdReport)->click();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(chosen) << "no print dialog";
    EXPECT_TRUE(App().m_boxes.m_texts.isEmpty()) << App().m_boxes.m_texts.join(u'|').toStdString();
    // Still a new record after printing: the command neither saved it nor dropped it.
    EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
    const std::vector<CZyrReportFrame*> reports = ReportFrames();
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_NE(reports[0]->GetReportView()->GetReportset(), nullptr);
    EXPECT_TRUE(reports[0]->GetReportView()->GetReportset()->HasNothingToPrint());
    // Pictures are written only if the environment names a folder; the checks do not depend on
    // them.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty()) {
        frame->grab().save(u"%1/empty-%2.png"_s.arg(folder).arg(kTplNebLatkyFormList));
        reports[0]->grab().save(u"%1/empty-%2-report.png"_s.arg(folder).arg(kTplNebLatkyFormList));
    }
    delete reports[0];

    // SaveModified is called directly, so the closing question is tested while the frame stays
    // open for the second half.
    EXPECT_TRUE(frame->SaveModified());
    EXPECT_TRUE(App().m_boxes.m_texts.isEmpty()) << App().m_boxes.m_texts.join(u'|').toStdString();

    auto* name = qobject_cast<QLineEdit*>(form->GetControl(kNazNebLatky));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClicks(name, u"Amoniak"_s);
    EXPECT_TRUE(frame->SaveModified()) << "the question is answered No";
    // Comparing the whole list proves that the question came exactly once and that nothing else
    // was shown; the list was still empty before the typing.
    EXPECT_EQ(App().m_boxes.m_texts, QStringList{u"Přejete si před zavřením formuláře záznam uložit ?"_s});
    delete frame;
}

// The lists that a search page opens carry the search bar and "Vyhledat" at the end of "&Záznamy"; the button the
// user presses opens the page of the list's search, the only road to the pages that no menu names.
TEST_P(FrameCommandsTest, TheSearchButtonOfAListOpensItsSearchPage)
{
    const struct
    {
        int templateId;
        // The page's class is the expected value, as it identifies the page without reading its
        // texts. The two Udalosti lists share one page class.
        const std::type_info& page;
    } lists[] = {
        {kTplNdList, typeid(CWizQDzNd)},           {kTplCzCpaList, typeid(CWizQDzCzCpa)},
        {kTplMjList, typeid(CWizQDzMJ)},           {kTplObrList, typeid(CWizQDzObr)},
        {kTplUdalostiListSim, typeid(CWizQMuRes)}, {kTplUdalostiListSku, typeid(CWizQMuRes)},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.templateId);
        CZyrTemplateFrame* frame = Open(l.templateId);
        ASSERT_NE(frame, nullptr) << App().m_boxes.m_texts.join(u'|').toStdString();
        frame->UpdateCommandStates();
        QAction* item = FindCommandAction(frame->menuBar()->actions(), kCmdSearch);
        ASSERT_NE(item, nullptr);
        // The text after the tab is the key that Qt shows at the right of the menu item, so this
        // checks the label and the key together.
        EXPECT_EQ(item->text(), u"Vyhledat\tCtrl+F"_s);
        QToolBar* bar = frame->findChild<QToolBar*>(u"ToolBar%1"_s.arg(kMenuTree));
        ASSERT_NE(bar, nullptr) << "no search bar";
        QAction* button = FindCommandAction(bar->actions(), kCmdSearch);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(u"%1/search-%2.png"_s.arg(folder).arg(l.templateId));

        // Written by the callback through its captured reference while trigger() blocks below;
        // null afterwards means that no sheet or no page was found.
        const std::type_info* shown = nullptr;
        QTimer::singleShot(0, CaseObject(), [&shown] {
            auto* sheet = dynamic_cast<CWizQOpen*>(QApplication::activeModalWidget());
            if (!sheet)
                return;
            if (const CWizQPage* page = sheet->GetQueryPage()) {
                // typeid on a reference to a polymorphic object gives its actual class, so the
                // derived page is compared and not CWizQPage.
                const CWizQPage& built = *page;
                shown = &typeid(built);
            }
            // Runs with or without a page, because trigger() returns only once the sheet is
            // closed.
            sheet->reject();
        });
        button->trigger();
        ASSERT_NE(shown, nullptr) << "no search sheet";
        EXPECT_EQ(*shown, l.page) << shown->name();

        // Each search finished from the list shows its rows in the list's own window, where the list stood.
        const QRect place = frame->geometry();
        // More than one pass is needed, since the second and third searches start from a window
        // that a search has left behind.
        for (int search = 0; search < 3; ++search) {
            // A single-shot timer fires once, so each pass sets its own before the button is
            // triggered.
            QTimer::singleShot(0, CaseObject(), [] {
                if (auto* sheet = dynamic_cast<CWizQOpen*>(QApplication::activeModalWidget()))
                    ZyrSendCommand(sheet, kCmdWizFinish);
            });
            // The window is looked up again in every pass: a finished search may have replaced it,
            // and the pointer from the start of the test could be stale.
            CZyrTemplateFrame* list = Manager().FindTemplate(l.templateId)->FindOpenFrame();
            ASSERT_NE(list, nullptr) << search;
            list->UpdateCommandStates();
            QToolBar* searchBar = list->findChild<QToolBar*>(u"ToolBar%1"_s.arg(kMenuTree));
            ASSERT_NE(searchBar, nullptr);
            FindCommandAction(searchBar->actions(), kCmdSearch)->trigger();
            // Windows released through deleteLater go away here, before the count; otherwise a
            // replaced list could still be counted as open.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(Manager().CountOpenDocuments(l.templateId), 1) << "after search " << search + 1;
        }
        CZyrTemplateFrame* result = Manager().FindTemplate(l.templateId)->FindOpenFrame();
        ASSERT_NE(result, nullptr);
        // Position and size must match those taken before the first search, so three searches in a
        // row have not shifted the window.
        EXPECT_EQ(result->geometry(), place);
        delete result;
    }
}

// TEST_P bodies run only for the parameters an instantiation supplies, so this line has to name
// the fixture.
ZYR_INSTANTIATE_DATABASE_TESTS(FrameCommandsTest);

} // namespace ZYR_UNITY_ID
} // namespace
