/*
 * Drives the structure tree, the units list and the unit's form with real keys, clicks and
 * commands, then compares the widgets and the stored rows with what a user would expect.
 * AfterStart stores one organisation with a root and a single unit below it, and the tests count
 * on that shape. OpenUnit takes the path from the tree to the form and leaves the tree in m_pTree,
 * from where UnitLabel reads it. Pending events are processed after a window opens or a button is
 * clicked, because views may finish their work in posted events. Message boxes are collected in
 * App().m_boxes, so they serve both as an expectation and as the explanation of a failure.
 */
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "framework/ui/trees/ZyrTreeView.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/structure/OrgStruktForm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A unit opened as a user opens it: from the structure tree of its organisation.
class UnitFormFromTreeTest : public AppStartedTest
{
protected:
    // Row 1 has no parent and becomes the root of the tree; row 2 names row 1 as its parent and
    // becomes the root's one child. OpenUnit and UnitLabel test for exactly one child, so a
    // further unit under the root added here makes OpenUnit return null and UnitLabel give its
    // placeholder.
    void AfterStart(const QString&) override
    {
        const long own = QelGetParam()->GetOwnNode();
        auto* database = App().GetDatabase();
        // The organisation is stored before its units, which refer to it by nOrg = 1. In the
        // second statement arg() replaces both occurrences of %1, so the two units get the same
        // node.
        database->ExecuteSQL(
            u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-ORG-1', %1, 'Alfa')"_s.arg(own));
        database->ExecuteSQL(
            u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, PorOrgStrukt, "
            "NazOrgStrukt, WbsOrgStrukt) VALUES (1, 'R1', %1, 1, NULL, 1, 'Struktura organizace', "
            "'R1'), (2, 'U2', %1, 1, 1, 1, 'Odbor A', 'R1.00001')"_s.arg(own));
        // The current node and organisation are the context the views open in, so they must be set
        // before a test opens a template.
        QelGetParam()->SetCurNode(own);
        QelGetParam()->SetCurOrg(1);
    }
    // The unit's form, opened from the tree by the unit's node.
    CZyrRecordView* OpenUnit()
    {
        // Each step that can fail ends in a null result instead of a failure here; the tests then
        // assert on the pointer and print the collected message boxes as the reason.
        if (!Manager().OpenTemplate(kTplOrgStruktTreeOrg, nullptr))
            return nullptr;
        CZyrTemplateFrame* trees = Manager().FindTemplate(kTplOrgStruktTreeOrg)->FindOpenFrame();
        QApplication::processEvents();
        // Assigned even when no frame was found, so that a tree remembered from an earlier call is
        // not used again.
        m_pTree = trees ? FindChildOfClass<CZyrTreeView>(trees) : nullptr;
        QTreeWidgetItem* root = m_pTree ? m_pTree->topLevelItem(0) : nullptr;
        // Guards the child(0) below and makes sure that the row opened is the unit 'Odbor A', not
        // one of several.
        if (!root || root->childCount() != 1)
            return nullptr;
        // The command carries no unit of its own: it works on the tree's current item, so the item
        // is chosen first.
        m_pTree->setCurrentItem(root->child(0));
        ZyrSendCommand(m_pTree, kCmdDetail);
        QApplication::processEvents();
        CZyrTemplateFrame* frame = Manager().FindTemplate(kTplOrgStruktForm)->FindOpenFrame();
        return frame ? FindChildOfClass<CZyrRecordView>(frame) : nullptr;
    }
    // Keys go in at the cursor, and the text already in the control is neither selected nor
    // cleared. The ASSERT leaves this method alone: the calling test runs on after a missing
    // control, with the failure recorded.
    static void Type(CZyrRecordView* form, int id, const QString& text)
    {
        QWidget* control = form->GetControl(id);
        ASSERT_NE(control, nullptr) << id;
        control->setFocus();
        QTest::keyClicks(control, text);
    }
    // The label the tree shows for the unit.
    QString UnitLabel() const
    {
        // A missing tree, root or unit gives a readable placeholder, so a failed comparison prints
        // what went wrong and nothing is dereferenced.
        QTreeWidgetItem* root = m_pTree ? m_pTree->topLevelItem(0) : nullptr;
        return root && root->childCount() == 1 ? root->child(0)->text(0) : u"<no unit>"_s;
    }
    // Controls may sit in different parents, so their own geometry cannot be compared; mapping the
    // top left corner to the form puts the rectangles in one coordinate system. The id must belong
    // to an existing control of the form.
    static QRect InForm(const CZyrRecordView* form, int id)
    {
        const QWidget* control = form->GetControl(id);
        return QRect(control->mapTo(form, QPoint(0, 0)), control->size());
    }

    // Not owned: the view belongs to its frame and goes with it. Null until OpenUnit has run, and
    // to be used only while the tree's frame is open.
    CZyrTreeView* m_pTree = nullptr;
};

TEST_P(UnitFormFromTreeTest, TheFirstOpenEditsAndCreatesAFunctionAndTheListGrowsOverNothing)
{
    CZyrRecordView* form = OpenUnit();
    // An assertion, since the rest of the test works through this pointer.
    ASSERT_NE(form, nullptr) << App().m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);

    // Typing begins editing on the very first open.
    Type(form, kNazOrgStrukt, u"Hlavni "_s);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
    // The seven typed characters stand before the loaded "Odbor A", which shows that the first key
    // neither replaced the text nor got lost while the form switched to editing.
    EXPECT_EQ(qobject_cast<QLineEdit*>(form->GetControl(kNazOrgStrukt))->text(), u"Hlavni Odbor A"_s);

    // The function's name and order, Save: the unit has its function.
    Type(form, kNazFunkce, u"Referent"_s);
    Type(form, kPorFunkce, u"2"_s);
    // One save has to store two things: the changed name in OrgStrukt and the new row in Funkce.
    // Both are read back from the database below, not from the form.
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(App().m_boxes.m_texts.isEmpty()) << App().m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    // Rows gives one string for a record, its columns joined by a bar: name Referent and order 2
    // become "Referent|2".
    EXPECT_EQ(Rows(u"SELECT NazFunkce, PorFunkce FROM Funkce WHERE nOrgStrukt = 2 ORDER BY PorFunkce"_s),
              QStringList{u"Referent|2"_s});
    EXPECT_EQ(Rows(u"SELECT NazOrgStrukt FROM OrgStrukt WHERE nOrgStrukt = 2"_s), QStringList{u"Hlavni Odbor A"_s});
    // The tree that opened the form shows the unit under its new name.
    EXPECT_TRUE(UnitLabel().contains(u"Hlavni Odbor A"_s)) << UnitLabel().toStdString();

    // Enlarged, the functions list grows over neither the function's row nor the unit's lists below it.
    QWidget* frame = form->window();
    // The top level window is resized, as a user would do it, and the form follows through its
    // layout; the geometry is read only after the events of the resize have been processed.
    frame->resize(frame->width() + 100, frame->height() + 200);
    QApplication::processEvents();
    const QRect list = InForm(form, kFunkceList);
    for (const int id : {kNazFunkce, kPorFunkce, kNovaFunkce, kZdrojeSil, kSmlouvy})
        EXPECT_FALSE(list.intersects(InForm(form, id))) << id;
    // QRect::bottom() is the last row inside the rectangle: a control with top 40 and height 20
    // has bottom 59, so a list starting at 60 passes and one starting at 59 fails. The two checks
    // also fix the vertical order, which the intersection test alone would not, as controls side
    // by side do not intersect either.
    EXPECT_LT(InForm(form, kNovaFunkce).bottom(), list.top());
    EXPECT_GT(InForm(form, kZdrojeSil).top(), list.bottom());
}

TEST_P(UnitFormFromTreeTest, NewFunctionOnAUnitWithFunctionsAddsOneAndKeepsTheOthers)
{
    // Stored before the form is opened, so that the form loads the unit with a function already in
    // it.
    App().GetDatabase()->ExecuteSQL(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce, PorFunkce) "
                                    "VALUES (1, 'F1', %1, 2, 'Vedoucí odboru', 1)"_s.arg(QelGetParam()->GetOwnNode()));
    CZyrRecordView* form = OpenUnit();
    ASSERT_NE(form, nullptr) << App().m_boxes.m_texts.join(u'|').toStdString();
    auto* button = qobject_cast<QAbstractButton*>(form->GetControl(kNovaFunkce));
    ASSERT_NE(button, nullptr);
    // A click on a hidden or disabled button would do nothing and the test would fail later for an
    // unclear reason.
    ASSERT_TRUE(button->isVisible() && button->isEnabled());

    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    // The empty name shows that the form has left 'Vedoucí odboru'. It matters for the next step
    // too: Type does not clear the field, so the new name would otherwise be mixed into the old
    // one.
    EXPECT_EQ(qobject_cast<QLineEdit*>(form->GetControl(kNazFunkce))->text(), QString());
    Type(form, kNazFunkce, u"Referent"_s);
    Type(form, kPorFunkce, u"2"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(App().m_boxes.m_texts.isEmpty()) << App().m_boxes.m_texts.join(u'|').toStdString();
    // Two rows in the order of PorFunkce: the old one unchanged, the new one added. The
    // parentheses are needed because the preprocessor would take the comma between the braces for
    // one between macro arguments.
    EXPECT_EQ(Rows(u"SELECT NazFunkce, PorFunkce FROM Funkce WHERE nOrgStrukt = 2 ORDER BY PorFunkce"_s),
              (QStringList{u"Vedoucí odboru|1"_s, u"Referent|2"_s}));
}

// "Nová funkce" pressed again stores the function typed and starts the next one: closing the form then asks to save
// only what was typed into that next one.
TEST_P(UnitFormFromTreeTest, ANewFunctionStoredByTheNextNewFunctionLeavesNothingToAskAboutOnClose)
{
    // The boxes are those expected on closing: none when the next function was left blank, one
    // question when a name was typed into it.
    const struct
    {
        const char* name;
        QString typedIntoTheNext;
        QStringList boxes;
    } cases[] = {
        {"nothing typed into the next function", QString(), {}},
        {"a name typed into the next function",
         u"Asistent"_s,
         {u"Přejete si před zavřením formuláře záznam uložit ?"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run in one database, so the function stored by the first would spoil the
        // counts of the second.
        App().GetDatabase()->ExecuteSQL(u"DELETE FROM Funkce"_s);
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
        QelGetParam()->SetCurOrg(1);
        CZyrRecordView* form = OpenUnit();
        ASSERT_NE(form, nullptr) << App().m_boxes.m_texts.join(u'|').toStdString();
        auto* button = qobject_cast<QAbstractButton*>(form->GetControl(kNovaFunkce));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        Type(form, kNazFunkce, u"Referent"_s);
        Type(form, kPorFunkce, u"2"_s);
        // The second click is the save under test: no save command is sent in this test.
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        // Checked before the form is closed, so the row can only come from the second click and
        // not from the closing.
        EXPECT_EQ(Rows(u"SELECT NazFunkce, PorFunkce FROM Funkce WHERE nOrgStrukt = 2"_s),
                  QStringList{u"Referent|2"_s});
        if (!c.typedIntoTheNext.isEmpty())
            Type(form, kNazFunkce, c.typedIntoTheNext);
        // From here on the collected boxes are those of the closing alone.
        App().m_boxes.m_texts.clear();
        form->window()->close();
        QApplication::processEvents();
        EXPECT_EQ(App().m_boxes.m_texts, c.boxes);
        // Refused, the question leaves the function typed last unstored.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Funkce"_s), QStringList{u"1"_s});
        // The tree's frame is removed so that the next pass opens a new one; m_pTree is then
        // invalid until OpenUnit sets it again.
        delete Manager().FindTemplate(kTplOrgStruktTreeOrg)->FindOpenFrame();
        // processEvents() alone does not carry out deferred deletions, so they are sent
        // explicitly; a closed window waiting for deleteLater() is thus gone before the next pass
        // looks for an open frame.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Enter and a double click on a unit of the units list open the unit's form, as its detail button does.
TEST_P(UnitFormFromTreeTest, EnterAndADoubleClickInTheUnitsListOpenTheUnitsForm)
{
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "double click");
        ASSERT_TRUE(Manager().OpenTemplate(kTplOrgStruktList, nullptr));
        QApplication::processEvents();
        CZyrTemplateFrame* lists = Manager().FindTemplate(kTplOrgStruktList)->FindOpenFrame();
        auto* list = lists ? FindChildOfClass<QAbstractItemView>(lists) : nullptr;
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->model()->rowCount(), 1);
        const QModelIndex first = list->model()->index(0, 1);
        // Enter acts on the current index, so the row must be current before the key is sent.
        list->setCurrentIndex(first);
        list->setFocus();
        if (enter)
            QTest::keyClick(list, Qt::Key_Return);
        else
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
        QApplication::processEvents();
        CZyrTemplateFrame* frame = Manager().FindTemplate(kTplOrgStruktForm)->FindOpenFrame();
        ASSERT_NE(frame, nullptr) << App().m_boxes.m_texts.join(u'|').toStdString();
        // Both windows are closed before the next pass; a form left open by Enter would be found
        // again by FindOpenFrame and the double click would seem to work without having opened
        // anything.
        frame->close();
        lists->close();
        QApplication::processEvents();
    }
}

TEST_P(UnitFormFromTreeTest, ADoubleClickOnAUnitOfTheTreeOpensItsForm)
{
    ASSERT_TRUE(Manager().OpenTemplate(kTplOrgStruktTreeOrg, nullptr));
    CZyrTemplateFrame* trees = Manager().FindTemplate(kTplOrgStruktTreeOrg)->FindOpenFrame();
    QApplication::processEvents();
    auto* tree = trees ? FindChildOfClass<CZyrTreeView>(trees) : nullptr;
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    ASSERT_TRUE(root && root->childCount() == 1);
    // An item under a collapsed parent has no visible rectangle, and the double click at its
    // centre would miss it.
    tree->expandAll();
    tree->setCurrentItem(root->child(0));
    QApplication::processEvents();
    // visualItemRect is in the coordinates of the viewport, and the viewport is the widget that
    // receives mouse events in an item view.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(root->child(0)).center());
    QApplication::processEvents();
    EXPECT_NE(Manager().FindTemplate(kTplOrgStruktForm)->FindOpenFrame(), nullptr)
        << App().m_boxes.m_texts.join(u'|').toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(UnitFormFromTreeTest);

} // namespace ZYR_UNITY_ID
} // namespace
