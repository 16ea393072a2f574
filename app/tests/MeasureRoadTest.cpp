/*
 * Drives the running program through its own windows with key presses and toolbar actions, and
 * after each step checks both the rows in the database and the texts in the tree. It is one long
 * scenario: the key read back after the measure is named filters the later queries, so the steps
 * depend on their order. The fixture only supplies the processor that the measure belongs to. Two
 * lambdas do the repeated work: one names the item just added, the other computes the plan and
 * compares the tree, once in the window that created the measure and once in a window reopened
 * from the list.
 */
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "framework/ui/testkit/UserTyping.h"
#include "framework/ui/trees/ZyrTreeView.h"
#include "measures/tree/view/TreePrjCommandIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/ViewTestKit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class MeasureRoadTest : public AppStartedTest
{
protected:
    void AfterStart(const QString& own) override
    {
        // The processor gets the fixed key 1, which the test relies on when it sets the current
        // processor and when it checks the new measure's nZpr.
        App().GetDatabase()->ExecuteSQL(
            u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr) VALUES (1, 'G-Z-1', %1, 'Krizový štáb')"_s.arg(own));
    }
};

// "Opatření" of a processor, "+": the measure's tree opens on a new measure to be named. The user types its name and
// Enter, then adds a procedure under it and a task in the procedure, each by its button, name and Enter. The measure
// gets its two network nodes and the edge between them, the procedure its place in the measure, the task its
// procedure, and nothing is said on the way.
TEST_P(MeasureRoadTest,
       AMeasureIsCreatedFromItsListWithAProcedureAndATaskAsTheUserTypesThemAndItsTreeShowsItsComputedPlan)
{
    // The node and the processor are set before the list opens, because OpenTemplate itself is
    // given no parameter.
    QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
    QelGetParam()->SetCurZpr(1);
    ASSERT_TRUE(Manager().OpenTemplate(kTplOpatreniListZpr, nullptr));
    CZyrTemplateFrame* listFrame = Manager().FindTemplate(kTplOpatreniListZpr)->FindOpenFrame();
    ASSERT_NE(listFrame, nullptr);
    listFrame->activateWindow();
    // Activation is asynchronous. The new window is later recognised by being the active one, so
    // the list must really be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(listFrame));
    listFrame->UpdateCommandStates();
    QAction* add = ToolBarAction(listFrame, kCmdNew);
    ASSERT_TRUE(add && add->isEnabled());
    add->trigger();
    QApplication::processEvents();

    auto* frame = dynamic_cast<CZyrTemplateFrame*>(QApplication::activeWindow());
    // If the command opened nothing, the list would still be the active window and the cast would
    // succeed, hence the comparison with listFrame.
    ASSERT_TRUE(frame && frame != listFrame);
    EXPECT_TRUE(frame->windowTitle().startsWith(u"Opatření - "_s)) << frame->windowTitle().toStdString();
    auto* tree = FindChildOfClass<CZyrTreeView>(frame);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* measure = tree->topLevelItem(0);
    // Types into whatever widget has the focus, so it must be called right after an item was
    // added. A failed ASSERT leaves only the lambda, not the test; the row counts checked after
    // each call then stop it.
    const auto name = [&](const QString& text) {
        QWidget* field = QApplication::focusWidget();
        ASSERT_TRUE(qobject_cast<QLineEdit*>(field)) << "the new item waits for its name";
        TypeKeys(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    };
    name(u"Evakuace obyvatel"_s);
    const QStringList measures = Rows(u"SELECT nAnPrj, nZpr, nAnUzluOd, nAnUzluDo FROM AnPrj"_s);
    ASSERT_EQ(measures.size(), 1) << App().m_boxes.m_texts.join(u'|').toStdString();
    // Rows joins the columns of a record with '|', so row[0] is the measure's key, row[1] its
    // processor, and row[2] and row[3] its start and end nodes.
    const QStringList row = measures[0].split(u'|');
    EXPECT_EQ(row[1], u"1"_s) << "the processor's measure";
    EXPECT_NE(row[2], row[3]);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnUzly WHERE nAnUzlu IN (%1, %2)"_s.arg(row[2], row[3])),
              QStringList{u"2"_s});
    EXPECT_EQ(Rows(u"SELECT nAnUzluOd, nAnUzluDo FROM AnHrany WHERE nAnPrj = "_s + row[0]),
              QStringList{row[2] + u'|' + row[3]})
        << "the edge from the measure's start to its end";
    // Before any plan is computed the measure lasts zero.
    const QString separator = u"\\\\\\"_s;
    // The separator is three backslashes, each written as an escaped pair in the literal.
    EXPECT_EQ(measure->text(0),
              u"Evakuace obyvatel (001) %1  Zač: 0d 0h 0m, Trv: 0d 0h 0m, Kon: 0d 0h 0m"_s.arg(separator));

    // The procedure goes under the current item, so the measure is made current before the command
    // states are refreshed and read.
    tree->setCurrentItem(measure);
    frame->UpdateCommandStates();
    ASSERT_TRUE(ToolBarAction(frame, kCmdNewProcedure)->isEnabled());
    ToolBarAction(frame, kCmdNewProcedure)->trigger();
    QApplication::processEvents();
    name(u"Svolání"_s);
    const QStringList procedure = Rows(u"SELECT p.nAnPrj FROM AnPrjStru s JOIN AnPrj p ON p.nAnPrj = s.nAnPrj "
                                       "WHERE p.NazAnPrj = 'Svolání' AND s.nAnPrjVys = "_s +
                                       row[0]);
    ASSERT_EQ(procedure.size(), 1);
    ASSERT_EQ(measure->childCount(), 1);

    tree->setCurrentItem(measure->child(0));
    frame->UpdateCommandStates();
    ASSERT_TRUE(ToolBarAction(frame, kCmdNewTask)->isEnabled());
    ToolBarAction(frame, kCmdNewTask)->trigger();
    QApplication::processEvents();
    name(u"Vyrozumět starostu"_s);
    // The task is stored as an edge that carries the procedure's key. Comparing with the whole
    // list also proves that there is exactly one such edge.
    EXPECT_EQ(Rows(u"SELECT nAnPrj FROM AnHrany WHERE NazAnHrany = 'Vyrozumět starostu'"_s), procedure);
    ASSERT_EQ(measure->child(0)->childCount(), 1);
    // Only the start is compared, since the label goes on with the task's times.
    EXPECT_TRUE(measure->child(0)->child(0)->text(0).startsWith(u"Vyrozumět starostu"_s));
    EXPECT_TRUE(App().m_boxes.m_texts.isEmpty()) << App().m_boxes.m_texts.join(u'|').toStdString();
    GrabWindow(*frame, u"measure-road"_s);

    // "Výpočet/přepočet plánů" (Ctrl+A) computes the plan and the open tree shows it: in the tree that created the
    // measure and in one opened again from the measures list.
    const auto computeAndSee = [&](CZyrTemplateFrame* window, CZyrTreeView* view, int seconds, const QString& span) {
        App().m_boxes.m_texts.clear();
        // The duration is written straight to the database, behind the window's back, so the tree
        // can show the new span only through the computation that follows.
        App().GetDatabase()->ExecuteSQL(
            u"UPDATE AnHrany SET CasAkt = %1 WHERE NazAnHrany = 'Vyrozumět starostu'"_s.arg(seconds));
        view->setCurrentItem(view->topLevelItem(0));
        window->UpdateCommandStates();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(App().m_boxes.m_texts, QStringList{u"Výpočet plánů proběhl úspěšně !"_s});
        EXPECT_EQ(Rows(u"SELECT CasZacPrv, CasKonPrv FROM AnVystPrj WHERE nAnPrj = "_s + row[0]),
                  QStringList{u"0|%1"_s.arg(seconds)});
        // The item is fetched after the key press, so the check holds even when the refresh has
        // replaced the tree's items.
        QTreeWidgetItem* shown = view->topLevelItem(0);
        ASSERT_NE(shown, nullptr);
        // The plan starts at zero, so the duration and the end are the same span, and %2 fills
        // both places.
        EXPECT_EQ(shown->text(0),
                  u"Evakuace obyvatel (001) %1  Zač: 0d 0h 0m, Trv: %2, Kon: %2"_s.arg(separator, span));
        view->expandAll();
        ASSERT_EQ(shown->childCount(), 1);
        ASSERT_EQ(shown->child(0)->childCount(), 1);
        EXPECT_TRUE(shown->child(0)->child(0)->text(0).contains(u"Trv: %1"_s.arg(span)))
            << shown->child(0)->child(0)->text(0).toStdString();
    };
    {
        SCOPED_TRACE("the tree that created the measure");
        // 5400 seconds are 1h 30m. Parts that are zero are dropped here, while a span of zero is
        // written in full as 0d 0h 0m.
        computeAndSee(frame, tree, 5400, u"1h 30m"_s);
    }
    frame->close();
    listFrame->close();
    QApplication::processEvents();

    ASSERT_TRUE(Manager().OpenTemplate(kTplOpatreniListZpr, nullptr));
    listFrame = Manager().FindTemplate(kTplOpatreniListZpr)->FindOpenFrame();
    ASSERT_NE(listFrame, nullptr);
    auto* list = FindChildOfClass<CZyrListView>(listFrame);
    ASSERT_TRUE(list && list->model()->rowCount() == 1);
    list->setCurrentIndex(list->model()->index(0, 0));
    ZyrSendCommand(list, kCmdDetail);
    QApplication::processEvents();
    frame = Manager().FindTemplate(kTplOpaKpTreeZpr)->FindOpenFrame();
    ASSERT_NE(frame, nullptr);
    tree = FindChildOfClass<CZyrTreeView>(frame);
    ASSERT_TRUE(tree && tree->topLevelItemCount() == 1);
    {
        SCOPED_TRACE("the tree opened from the list");
        // The duration differs from the first run's, so a result left over from that run can't
        // pass.
        computeAndSee(frame, tree, 7200, u"2h"_s);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(MeasureRoadTest);

} // namespace ZYR_UNITY_ID
} // namespace
