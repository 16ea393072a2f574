/*
 * Opens the chapters of a plan document from its tree and checks that their windows show
 * everything whole and that Enter and a double click open the right form. AfterStart writes the
 * document, makes it the current one and opens the tree, which both tests then drive through
 * m_pTree. A window counts as new when it is visible and was not among the top-level windows
 * listed before the command, so that list has to be taken first each time. TearDown deletes the
 * frames before the application itself is taken down.
 */
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "app/tests/walks/WholeControls.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "framework/ui/testkit/TreeItems.h"
#include "framework/ui/trees/ZyrTreeView.h"
#include "plan/view/BaseKpForm.h"
#include "plan/view/PlanControlIds.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/QelParam.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A plan document of a processor with long names, and its chapters as a user opens them from the document's tree:
// the properties and the text chapter with its comment.
class PlanWindowsTest : public AppStartedTest
{
protected:
    // The rows go from parent to child, each naming a key written before it: organisation 10,
    // processor 30 of organisation 10, plan 50 of processor 30, then the chapters of plan 50. The
    // argument is the own node's key for nUzlu.
    void AfterStart(const QString& own) override
    {
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', %1, "
             "'Krajský úřad Středočeského kraje')"_s.arg(own));
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (30, 'G-Z-30', %1, 10, "
             "'Odbor bezpečnosti a krizového řízení')"_s.arg(own));
        Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, NazKp, IdeVerKp) VALUES (50, 'G-K-50', %1, 30, "
             "'Krizový plán kraje', '1.00')"_s.arg(own));
        // Chapter 60 is the root, with no parent and no order; 61, 63 and 64 are its children in
        // the order 1 to 3. WbsKpObj has to agree with that: the parent's value, a dot and the
        // order in five digits, so the second child has G-KO-60.00002. One arg call fills %1 in
        // all four rows.
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, nKpObjVys, PorKpObj, NazKpObj, KodTypuKpObj, "
             "WbsKpObj) VALUES "
             "(60, 'G-KO-60', %1, 50, 30, NULL, NULL, 'Krizový plán kraje', 201, 'G-KO-60'), "
             "(61, 'G-KO-61', %1, 50, 30, 60, 1, 'Opatření kraje', 15, 'G-KO-60.00001'), "
             "(63, 'G-KO-63', %1, 50, 30, 60, 2, 'Úvod', 0, 'G-KO-60.00002'), "
             "(64, 'G-KO-64', %1, 50, 30, 60, 3, 'Budovy zpracovatele', 7, 'G-KO-60.00003')"_s.arg(own));
        // Set before the tree is opened, with the keys of the plan and the processor written
        // above.
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
        QelGetParam()->SetCurKp(50);
        QelGetParam()->SetCurZpr(30);
        ASSERT_TRUE(Manager().OpenTemplate(kTplKpObjTreeZpr, nullptr));
        m_pTree = FindChildOfClass<CZyrTreeView>(Manager().FindTemplate(kTplKpObjTreeZpr)->FindOpenFrame());
        ASSERT_NE(m_pTree, nullptr);
    }
    void TearDown() override
    {
        // A frame takes the frames it opened with it.
        std::vector<QPointer<QWidget>> frames;
        // The frames are gathered first and deleted afterwards, because deleting changes the list
        // of top-level windows. The main window is left to the base class, and m_pApp is tested
        // before App() is used, for a start that did not get that far.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (dynamic_cast<CZyrTemplateFrame*>(window) && m_pApp && window != App().GetMainWindow())
                frames.emplace_back(window);
        }
        // Deleting one frame can delete others still in the list; their QPointer is then null, and
        // deleting null does nothing.
        for (const QPointer<QWidget>& frame : frames)
            delete frame.data();
        AppStartedTest::TearDown();
    }
    void Exec(const QString& sql) { App().GetDatabase()->ExecuteSQL(sql); }
    // The form of the frame that the command on the chapter of the tree opened.
    CZyrRecordView* OpenFromTree(long chapter, int command)
    {
        // Hidden windows are listed too, so a window that existed before never counts as new, even
        // if the command shows it. The pointers are only compared, not followed.
        std::vector<QWidget*> before;
        for (QWidget* window : QApplication::topLevelWidgets())
            before.push_back(window);
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(SelectTreeKey(m_pTree, chapter)) << chapter;
        ZyrSendCommand(m_pTree, command);
        QApplication::processEvents();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && std::ranges::find(before, window) == before.end())
                return FindChildOfClass<CZyrRecordView>(window);
        }
        // Null when no new window came up; a new window without a record view gives null as well.
        return nullptr;
    }
    CZyrTreeView* m_pTree = nullptr;
};

// The windows of a document open whole at their first size with its data: every name and kind is read whole.
TEST_P(PlanWindowsTest, TheDocumentsWindowsOpenWholeWithItsData)
{
    ExpectFormWhole(OpenFromTree(61, CBaseKpForm::kCmdProperties), u"properties"_s);
    CZyrRecordView* text = OpenFromTree(63, kCmdDetail);
    ExpectFormWhole(text, u"text-chapter"_s);
    // The next command is sent to this form, so the test cannot go on without it.
    ASSERT_NE(text, nullptr);
    // Listed again now that the text chapter is open, so that only the comment's window is new.
    // OpenFromTree does not fit here, as the command goes to the text form and not to the tree.
    std::vector<QWidget*> before;
    for (QWidget* window : QApplication::topLevelWidgets())
        before.push_back(window);
    ZyrSendCommand(text, kCmdComment);
    QApplication::processEvents();
    CZyrRecordView* comment = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && std::ranges::find(before, window) == before.end())
            comment = FindChildOfClass<CZyrRecordView>(window);
    }
    ExpectFormWhole(comment, u"comment"_s);
    ExpectFormWhole(OpenFromTree(64, kCmdDetail), u"processor-chapter"_s);
}

// Enter and a double click on a chapter open its form, as the tool bar's detail button does.
TEST_P(PlanWindowsTest, EnterAndADoubleClickOnAChapterOpenItsForm)
{
    // Both rounds use the same chapter, 63, so they differ only in how it is opened.
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "double click");
        QWidget* frame = m_pTree->window();
        frame->activateWindow();
        // A widget gets the keyboard focus only in an active window, so the test waits for that
        // before it calls setFocus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        // Chapter 63 lies under the root 60; in a closed branch it would have no rectangle to
        // click on.
        m_pTree->expandAll();
        ASSERT_TRUE(SelectTreeKey(m_pTree, 63));
        QApplication::processEvents();
        std::vector<QWidget*> before;
        for (QWidget* window : QApplication::topLevelWidgets())
            before.push_back(window);
        m_pTree->setFocus();
        // The double click goes to the viewport, because visualItemRect gives its rectangle in the
        // viewport's coordinates.
        if (enter)
            QTest::keyClick(m_pTree, Qt::Key_Return);
        else
            QTest::mouseDClick(m_pTree->viewport(), Qt::LeftButton, {},
                               m_pTree->visualItemRect(m_pTree->currentItem()).center());
        QApplication::processEvents();
        QWidget* opened = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && std::ranges::find(before, window) == before.end())
                opened = window;
        }
        // If nothing opened, the message shows the texts of the message boxes, which may tell why.
        ASSERT_NE(opened, nullptr) << App().m_boxes.m_texts.join(u'|').toStdString();
        auto* form = FindChildOfClass<CZyrRecordView>(opened);
        ASSERT_NE(form, nullptr);
        // The key shows that the form holds the selected chapter and not just some record.
        EXPECT_EQ(form->GetRecordset()->GetKey(), 63);
        // Closes this round's window, so that the next round has to open one of its own.
        delete opened;
        QApplication::processEvents();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(PlanWindowsTest);

} // namespace ZYR_UNITY_ID
} // namespace
