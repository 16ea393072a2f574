/*
 * Drives a tree view over a self-referencing table and checks each result twice, on the tree's
 * items and on the stored rows. The fixture creates the table from the recordset's own column
 * declarations, fills in a small plan and opens a tree on a chosen root key. Commands, key presses
 * and mouse events then go to the tree as a user would send them. Items() and Stored() render the
 * tree and the table in one text form, so that a single expected list serves both. The tests run
 * against each database the fixture is instantiated for.
 */
#include "framework/ui/trees/ZyrTreeView.h"

#include "framework/data/database/ZyrTableDdl.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <tuple>

namespace {
namespace ZYR_UNITY_ID {

// The chapters of a plan: a tree with order and outline numbers.
class CRsKapitoly : public CZyrDynCreate<CRsKapitoly>
{
public:
    explicit CRsKapitoly(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        // Each role column is named twice with the same member: the Set...Column call gives it its
        // part in the tree, and AddColumn binds it as data. The two names and addresses must
        // agree, or the tree would work on a field that is not the one stored.
        SetDefaultSQL(QStringLiteral("Kapitoly"));
        SetParentColumn(&m_nKapitolyVys, QStringLiteral("nKapitolyVys"));
        SetOrderColumn(&m_nPorKapitoly, QStringLiteral("PorKapitoly"));
        SetWbsColumn(&m_strWbsKapitoly, QStringLiteral("WbsKapitoly"));
        SetGenerateKey();
        AddKeyColumn(QStringLiteral("nKapitoly"), &m_nKapitoly);
        AddGuidColumn(QStringLiteral("gKapitoly"), &m_gKapitoly, 36);
        AddColumn(QStringLiteral("NazKapitoly"), &m_strNazKapitoly, 40);
        AddColumn(QStringLiteral("nKapitolyVys"), &m_nKapitolyVys);
        AddColumn(QStringLiteral("PorKapitoly"), &m_nPorKapitoly);
        AddColumn(QStringLiteral("WbsKapitoly"), &m_strWbsKapitoly, 255);
    }

    long m_nKapitoly = 0;
    QString m_gKapitoly;
    QString m_strNazKapitoly;
    long m_nKapitolyVys = 0;
    long m_nPorKapitoly = 0;
    QString m_strWbsKapitoly;
};

// The chapter tree: its label is the chapter's name.
class CChapterTree : public CZyrTreeView
{
public:
    QString GetLabelColumn() override { return QStringLiteral("NazKapitoly"); }
    // The cast is unchecked, so this tree may only be opened on a CRsKapitoly, as OpenTree does.
    // The pointer leads into the recordset and is good only as long as that recordset lives.
    QString* GetLabelField(CZyrRecordset* pSet) override { return &static_cast<CRsKapitoly*>(pSet)->m_strNazKapitoly; }
};

// 1 Plán
//   2 Úvod
//     4 Cíle
//     5 Rozsah
//   3 Opatření
//     6 Evakuace
//   7 Přílohy
class ZyrTreeViewTest : public UiDatabaseTest
{
protected:
    void SetUp() override
    {
        UiDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it has to be asked
        // for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
        // The statement is built from the recordset's columns, so a column added in the
        // CRsKapitoly constructor reaches the test table without a change here.
        ZyrDb().ExecuteSQL(CreateTableStatement(CRsKapitoly(&ZyrDb()), dialect));
    }

    void CreateChapters()
    {
        // Parents stand before their children, and the rows are in key order because the keys are
        // generated. Chapter 7 comes last and so becomes the third child of 1, after 2 and 3.
        for (const auto& [key, parent, name] : std::vector<std::tuple<long, long, const char*>>{{1, 0, "Plán"},
                                                                                                {2, 1, "Úvod"},
                                                                                                {3, 1, "Opatření"},
                                                                                                {4, 2, "Cíle"},
                                                                                                {5, 2, "Rozsah"},
                                                                                                {6, 3, "Evakuace"},
                                                                                                {7, 1, "Přílohy"}}) {
            CRsKapitoly rs(&ZyrDb());
            rs.InitializeWithoutLookups();
            ASSERT_TRUE(rs.OpenEmpty());
            rs.AddNew();
            // A parent of 0 in the list means no parent and is stored as NULL; only the root has
            // it.
            rs.m_nKapitolyVys = parent ? parent : kPseudoNullLong;
            // The root gets order 1 outright. The children leave theirs null for Update() to fill
            // in with the next place among their siblings, for example 3 for chapter 7.
            rs.m_nPorKapitoly = parent ? kPseudoNullLong : 1;
            rs.m_strNazKapitoly = QString::fromUtf8(name);
            ASSERT_TRUE(rs.Update());
            // The tests address chapters by fixed numbers, so a generated key that differs from
            // the list stops the filling at once.
            ASSERT_EQ(rs.m_nKapitoly, key);
        }
    }

    CChapterTree* OpenTree(long rootKey, int expandDepth = -1)
    {
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>());
        auto* tree = new CChapterTree;
        // The root key and the depth are set before the document opens the tree, since the opening
        // loads the items by them. A depth of -1 expands every level.
        tree->SetRootKey(rootKey);
        tree->SetExpandDepth(expandDepth);
        frame->resize(360, 320);
        frame->show();
        QApplication::setActiveWindow(frame);
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(document->OpenTreeView(tree, frame, std::make_unique<CRsKapitoly>(&ZyrDb())));
        tree->setFocus();
        // Delivers the pending show, activation and focus events, so that a test starts with a
        // settled tree that has the focus.
        QApplication::processEvents();
        return tree;
    }

    // The items in visible order, indented by level, with their keys.
    static QStringList Items(CZyrTreeView* tree)
    {
        QStringList items;
        // The iterator also visits items under collapsed parents, so the list is the same whatever
        // the expand depth.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const CTreeCursor cursor = tree->GetCursor(*it);
            // Two spaces for each level below the tree's root: chapter 4 at level 2 becomes "
            // Cíle#4", and in a tree opened on 2 it is "  Cíle#4".
            items << QString(cursor.GetLevel() * 2, u' ') + cursor.GetText() + u'#' + QString::number(cursor.GetData());
        }
        return items;
    }

    // The stored tree in the same form, the siblings by their order values.
    QStringList Stored(long key, int level = 0)
    {
        QStringList items;
        const QStringList rows =
            Rows(QStringLiteral("SELECT NazKapitoly, nKapitoly FROM Kapitoly WHERE nKapitoly = %1").arg(key));
        // A key without a row gives an empty list, so a deleted node simply adds nothing.
        if (rows.isEmpty())
            return items;
        // Rows() joins the columns of a row with '|', so this helper works only for names that do
        // not contain that character.
        const QStringList row = rows[0].split(u'|');
        items << QString(level * 2, u' ') + row[0] + u'#' + row[1];
        // Each child's own subtree follows it directly, which gives the same depth-first order as
        // Items(). The recursion ends at nodes without children and needs parent links that form
        // no cycle.
        for (const QString& child : Rows(QStringLiteral("SELECT nKapitoly FROM Kapitoly WHERE nKapitolyVys = %1 "
                                                        "ORDER BY PorKapitoly")
                                             .arg(key)))
            items << Stored(child.toLong(), level + 1);
        return items;
    }

    // The order values of every sibling list run 1, 2, 3..., and every outline is the parent's,
    // "." and the order in five digits.
    void ExpectOrderAndOutlines()
    {
        // The root row has a NULL parent and is left out; its order is not checked here.
        for (const QString& parent : Rows(QStringLiteral("SELECT DISTINCT nKapitolyVys FROM Kapitoly WHERE "
                                                         "nKapitolyVys IS NOT NULL"))) {
            const QStringList orders =
                Rows(QStringLiteral("SELECT PorKapitoly FROM Kapitoly WHERE nKapitolyVys = %1 ORDER BY PorKapitoly")
                         .arg(parent));
            // Comparing sorted values with their positions finds both gaps and duplicates: 1, 3
            // fails at the second value, and 1, 2, 2 at the third.
            for (int i = 0; i < orders.size(); ++i)
                EXPECT_EQ(orders[i], QString::number(i + 1)) << "children of " << parent.toStdString();
        }
        // The join pairs every child with its parent's outline. The root has no partner, so its
        // own outline is taken as given.
        for (const QString& row : Rows(QStringLiteral("SELECT k.WbsKapitoly, p.WbsKapitoly, k.PorKapitoly FROM "
                                                      "Kapitoly k JOIN Kapitoly p ON k.nKapitolyVys = p.nKapitoly"))) {
            const QStringList parts = row.split(u'|');
            // A child with order 3 must have its parent's outline followed by ".00003". The fixed
            // width keeps the outlines in order as text, where "10" would sort before "2".
            EXPECT_EQ(parts[0], parts[1] + u'.' + parts[2].rightJustified(5, u'0'));
        }
    }

    static void Select(CZyrTreeView* tree, long key)
    {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if (tree->GetCursor(*it).GetData() == key)
                tree->Highlight(tree->GetCursor(*it));
        }
        // If no item has the key, nothing was highlighted, and this check reports it. Being fatal,
        // it ends only Select(), and the calling test goes on.
        ASSERT_EQ(tree->GetCurrentKey(), key);
    }

    static void PressKey(QWidget* widget, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent() delivers the event before it returns, so a test can check the result on its
        // next line. It takes no ownership, which lets the event live on the stack.
        QApplication::sendEvent(widget, &press);
    }
};

// Depth first with siblings by order value, not by key: 7 stands last because it is the third
// child of 1.
const QStringList kWholeTree = {"Plán#1",       "  Úvod#2",       "    Cíle#4", "    Rozsah#5",
                                "  Opatření#3", "    Evakuace#6", "  Přílohy#7"};

TEST_P(ZyrTreeViewTest, TheTreeShowsEveryLevelAndExpandsToItsDepth)
{
    CreateChapters();
    struct Case
    {
        long root;
        int depth;
        QStringList items;
        QStringList expanded;
    };
    // Depth 1 expands the root alone and depth 0 nothing, yet all the levels are loaded in both
    // cases. Root 2 shows only its own branch, and the unknown root 99 gives an empty tree.
    for (const Case& c : std::vector<Case>{
             {1, -1, kWholeTree, {"Plán", "Úvod", "Opatření"}},
             {1, 1, kWholeTree, {"Plán"}},
             {1, 0, kWholeTree, {}},
             {2, -1, {"Úvod#2", "  Cíle#4", "  Rozsah#5"}, {"Úvod"}},
             {99, -1, {}, {}},
         }) {
        // The trace number differs for every case: root 1 with depth -1 gives 9, with depth 1 it
        // gives 11, and root 2 with depth -1 gives 19.
        SCOPED_TRACE(c.root * 10 + c.depth);
        CChapterTree* tree = OpenTree(c.root, c.depth);
        EXPECT_EQ(Items(tree), c.items);
        QStringList expanded;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->isExpanded())
                expanded << (*it)->text(0);
        }
        EXPECT_EQ(expanded, c.expanded);
        // Levels are counted from the tree's own root: three under chapter 1, two under chapter 2,
        // and none in an empty tree.
        EXPECT_EQ(tree->GetLevelCount(), c.items.isEmpty() ? 0 : c.root == 1 ? 3 : 2);
        if (!c.items.isEmpty()) {
            EXPECT_EQ(tree->GetCursor(tree->topLevelItem(0)).GetImage(), CZyrTreeView::kRootImage);
        }
    }
}

TEST_P(ZyrTreeViewTest, AWideLevelLoadsInBatchesOfParentsWithEveryChildUnderItsOwnParent)
{
    // A root with 45 chapters, each with one section, listed in reverse order of their keys.
    QStringList values{QStringLiteral("(1, 'Kořen', NULL, 1)")};
    for (int i = 1; i <= 45; ++i) {
        // Chapter i has key 1 + i and order 46 - i: K1 has key 2 and order 45, K45 has key 46 and
        // order 1. An order taken from the keys would therefore come out exactly reversed.
        values << QStringLiteral("(%1, 'K%2', 1, %3)").arg(1 + i).arg(i).arg(46 - i);
        // Section Oi has key 100 + i and hangs under key 1 + i, so a child attached to the wrong
        // parent shows up as a mismatched pair of numbers.
        values << QStringLiteral("(%1, 'O%2', %3, 1)").arg(100 + i).arg(i).arg(1 + i);
    }
    // Plain SQL goes past the recordset and leaves the outlines empty, so only PorKapitoly can
    // give the siblings their order.
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Kapitoly (nKapitoly, NazKapitoly, nKapitolyVys, PorKapitoly) "
                                      "VALUES ") +
                       values.join(u','));
    CChapterTree* tree = OpenTree(1);
    QStringList expected{"Kořen#1"};
    for (int i = 45; i >= 1; --i)
        expected << QStringLiteral("  K%1#%2").arg(i).arg(1 + i) << QStringLiteral("    O%1#%2").arg(i).arg(100 + i);
    EXPECT_EQ(Items(tree), expected);
}

TEST_P(ZyrTreeViewTest, ANodeOpensItsFormAndRereadsItsLabel)
{
    constexpr int kChapterForm = 1777;
    CreateChapters();
    CChapterTree* tree = OpenTree(1);
    tree->SetNodeTemplate(kChapterForm);
    Select(tree, 1);
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdDetail)) << "the root item opens nothing";
    const QPoint root = tree->visualItemRect(tree->topLevelItem(0)).center();
    // The double click goes to the viewport, which is the widget that receives a tree's mouse
    // events, with the same point in viewport and screen coordinates.
    QMouseEvent click(QEvent::MouseButtonDblClick, root, tree->viewport()->mapToGlobal(root), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &click);
    EXPECT_TRUE(Manager().m_opened.empty());

    Select(tree, 5);
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdOk));
    EXPECT_EQ(Manager().m_opened, std::vector<int>{kChapterForm}) << "Enter outside label editing opens the node";
    // A node whose record has gone opens nothing; a renamed one shows its new label on 20423.
    ZyrDb().ExecuteSQL(QStringLiteral("UPDATE Kapitoly SET NazKapitoly = 'Rozsah plánu' WHERE nKapitoly = 5"));
    // Selecting the row again rereads its record: the label changed only in the database, and the
    // item takes it over without a reload.
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdSelectRow));
    EXPECT_EQ(tree->currentItem()->text(0), "Rozsah plánu");
    ZyrDb().ExecuteSQL(QStringLiteral("DELETE FROM Kapitoly WHERE nKapitoly = 7"));
    // The row is gone but its item is still in the tree, so it can be selected. The command counts
    // as handled, and the list of opened forms stays at the one from chapter 5.
    Select(tree, 7);
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdDetail));
    EXPECT_EQ(Manager().m_opened.size(), 1u);
}

TEST_P(ZyrTreeViewTest, ANewNodeTakesItsEditedLabelAndThePlaceAfterItsSiblings)
{
    CreateChapters();
    CChapterTree* tree = OpenTree(1);
    Select(tree, 2);
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdNew));
    ASSERT_TRUE(tree->IsLabelEditing());
    QLineEdit* editor = tree->GetLabelEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), 40) << "the label column's size";
    // While a label is being edited the tree is locked, and commands such as delete are disabled
    // until the edit ends.
    EXPECT_TRUE(tree->IsLocked());
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdDelete));
    // The tree taking the focus from its own editor does not end the edit.
    tree->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(tree->IsLabelEditing());
    editor = tree->GetLabelEditor();
    ASSERT_NE(editor, nullptr);
    TypeInto(editor, QStringLiteral("Řízení"));
    tree->grab().save(QStringLiteral("/tmp/iss8-tree-adding.png"));
    PressKey(editor, Qt::Key_Return);
    EXPECT_FALSE(tree->IsLabelEditing());
    // The node was added under the selected chapter 2. Cíle and Rozsah hold orders 1 and 2 there,
    // so it gets 3, and 8 is the next key after the seven chapters.
    EXPECT_EQ(Rows("SELECT nKapitoly, nKapitolyVys, PorKapitoly, NazKapitoly FROM Kapitoly WHERE nKapitoly = 8"),
              QStringList{"8|2|3|Řízení"});
    EXPECT_EQ(Rows("SELECT WbsKapitoly FROM Kapitoly WHERE nKapitoly = 8"),
              QStringList{Rows("SELECT WbsKapitoly FROM Kapitoly WHERE nKapitoly = 2")[0] + ".00003"});
    QStringList expected = kWholeTree;
    // Index 4 lies behind Plán, Úvod, Cíle and Rozsah, which makes the new node the last child of
    // Úvod.
    expected.insert(4, "    Řízení#8");
    EXPECT_EQ(Items(tree), expected);
    EXPECT_EQ(Stored(1), expected);
    // Four steps down from the root reach the new node at index 4. itemBelow() walks visible rows
    // only, so this relies on the tree being fully expanded.
    EXPECT_EQ(tree->GetCursor(tree->itemBelow(tree->itemBelow(tree->itemBelow(tree->itemBelow(tree->topLevelItem(0))))))
                  .GetImage(),
              0)
        << "the saved node's image is its record's";

    // Esc, and a loss of focus to another window, leave nothing behind.
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape);
        Select(tree, 3);
        ASSERT_TRUE(ZyrSendCommand(tree, kCmdNew));
        ASSERT_NE(tree->GetLabelEditor(), nullptr);
        TypeInto(tree->GetLabelEditor(), QStringLiteral("Zahozená"));
        if (escape) {
            PressKey(tree->GetLabelEditor(), Qt::Key_Escape);
        } else {
            QWidget other;
            // Activating a second window takes the focus away from the whole tree window, unlike
            // the earlier setFocus() on the tree itself. The tree's window is made active again
            // before this one is destroyed at the end of the block.
            other.show();
            QApplication::setActiveWindow(&other);
            other.setFocus();
            QApplication::processEvents();
            QApplication::setActiveWindow(tree->window());
        }
        QApplication::processEvents();
        EXPECT_FALSE(tree->IsLabelEditing());
        // Besides the item and the editor, the recordset must leave its adding state too, or the
        // next command would start on a half-made record.
        EXPECT_FALSE(tree->GetNodeRecordset()->IsAdding());
        EXPECT_EQ(Items(tree), expected);
        // Seven chapters and the one saved above; neither abandoned node reached the table.
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM Kapitoly"), QStringList{"8"});
    }
}

// A reload while a new node is being named takes the node with the other items: its row is not
// added when the edit would have ended, and the tree adds the next node as ever.
TEST_P(ZyrTreeViewTest, AReloadWhileANewNodeIsNamedDropsTheNode)
{
    CreateChapters();
    CChapterTree* tree = OpenTree(1);
    const QStringList count = Rows("SELECT COUNT(*) FROM Kapitoly");
    Select(tree, 2);
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdNew));
    ASSERT_NE(tree->GetLabelEditor(), nullptr);
    TypeInto(tree->GetLabelEditor(), QStringLiteral("Ztracená"));
    // The reload comes while the editor is open and the recordset is adding, so all three of
    // editor, lock and pending record have to go with the item.
    tree->ClearAndReload();
    QApplication::processEvents();
    EXPECT_FALSE(tree->IsLabelEditing());
    EXPECT_FALSE(tree->IsLocked());
    EXPECT_FALSE(tree->GetNodeRecordset()->IsAdding());
    // The result is not checked, since no edit is left to confirm. What matters is that confirming
    // now stores no row.
    ZyrSendCommand(tree, kCmdOk);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Kapitoly"), count);
    EXPECT_EQ(Items(tree), kWholeTree);

    Select(tree, 2);
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdNew));
    ASSERT_NE(tree->GetLabelEditor(), nullptr);
    TypeInto(tree->GetLabelEditor(), QStringLiteral("Řízení"));
    PressKey(tree->GetLabelEditor(), Qt::Key_Return);
    // The key is 8, the first free one, so the dropped node used up no key.
    EXPECT_EQ(Rows("SELECT NazKapitoly FROM Kapitoly WHERE nKapitoly = 8"), QStringList{"Řízení"});
}

TEST_P(ZyrTreeViewTest, AddingIntoAnEmptyTreeMakesTheRootRecord)
{
    // CreateChapters() is not called, so the table has no rows and root key 0 finds nothing.
    CChapterTree* tree = OpenTree(0);
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdNew)) << "an empty tree adds only when it allows it";
    tree->SetAddToEmpty(true);
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdNew));
    ASSERT_NE(tree->GetLabelEditor(), nullptr);
    // While it is being named, the first node carries the image of an empty tree. It changes to
    // the root image only once its record is saved.
    EXPECT_EQ(tree->GetCursor(tree->topLevelItem(0)).GetImage(), CZyrTreeView::kEmptyTreeImage);
    TypeInto(tree->GetLabelEditor(), QStringLiteral("Nový plán"));
    PressKey(tree->GetLabelEditor(), Qt::Key_Return);
    EXPECT_EQ(Rows("SELECT nKapitoly, nKapitolyVys, PorKapitoly, NazKapitoly FROM Kapitoly"),
              QStringList{"1|<NULL>|1|Nový plán"});
    // The tree opened with root key 0 has to take over the key of the new record, or the reload
    // below would come back empty.
    EXPECT_EQ(tree->GetRootKey(), 1);
    EXPECT_EQ(tree->GetCursor(tree->topLevelItem(0)).GetImage(), CZyrTreeView::kRootImage);
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdReload));
    EXPECT_EQ(Items(tree), QStringList{"Nový plán#1"});
}

TEST_P(ZyrTreeViewTest, DeletingANodeRemovesItsSubtreeAfterTheQuestion)
{
    CreateChapters();
    CChapterTree* tree = OpenTree(1);
    Select(tree, 2);
    // This one answer serves the first delete, which must change nothing. The second delete is
    // given no further answer and is expected to go through.
    Messages().m_answers = {EZyrAnswer::No};
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdDelete));
    ASSERT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_EQ(Messages().m_boxes[0].text, "Přejete si opravdu celý záznam vymazat?");
    EXPECT_EQ(Items(tree), kWholeTree);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Kapitoly"), QStringList{"7"});

    ASSERT_TRUE(ZyrSendCommand(tree, kCmdDelete));
    const QStringList expected = {"Plán#1", "  Opatření#3", "    Evakuace#6", "  Přílohy#7"};
    EXPECT_EQ(Items(tree), expected);
    EXPECT_EQ(Stored(1), expected);
    // Deleting chapter 2 takes 4 and 5 with it and closes the gap among the siblings: 3 moves from
    // order 2 to 1, and 7 from 3 to 2.
    EXPECT_EQ(Rows("SELECT nKapitoly, PorKapitoly FROM Kapitoly WHERE nKapitolyVys = 1 ORDER BY nKapitoly"),
              (QStringList{"3|1", "7|2"}));
    ExpectOrderAndOutlines();
    EXPECT_EQ(tree->GetCurrentKey(), 3) << "the next sibling follows when the root came before";

    // The root item is deleted only when the tree allows it; the last child reloads the tree.
    Select(tree, 1);
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdDelete));
    // Evakuace is the only child of Opatření, so no sibling is left to become current and the
    // selection goes to the item above it.
    Select(tree, 6);
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdDelete));
    EXPECT_EQ(tree->GetCurrentKey(), 3) << "the previous visible item";
    // A second tree over the same table, opened on chapter 3. That chapter has lost its only child
    // by now, so it is the tree's single item.
    CChapterTree* small = OpenTree(3);
    Select(small, 3);
    small->SetCanDeleteRoot(true);
    ASSERT_TRUE(ZyrSendCommand(small, kCmdDelete));
    EXPECT_EQ(small->topLevelItemCount(), 0) << "reloaded without its root";
}

TEST_P(ZyrTreeViewTest, NodesMoveUpDownLeftAndRightAsTheirRowsDo)
{
    CreateChapters();
    CChapterTree* tree = OpenTree(1);
    struct Case
    {
        long key;
        int command;
        QStringList items;
    };
    // The cases build on one another: each starts from the tree the previous one left, so they
    // cannot be reordered or dropped singly. An empty list stands for a command that must be
    // disabled, as for chapter 4, which has no previous sibling to move under. The last case
    // brings the whole tree back.
    for (const Case& c : std::vector<Case>{
             {3,
              kCmdTreeMoveUp,
              {"Plán#1", "  Opatření#3", "    Evakuace#6", "  Úvod#2", "    Cíle#4", "    Rozsah#5", "  Přílohy#7"}},
             {3, kCmdTreeMoveDown, kWholeTree},
             {5,
              kCmdTreeMoveUp,
              {"Plán#1", "  Úvod#2", "    Rozsah#5", "    Cíle#4", "  Opatření#3", "    Evakuace#6", "  Přílohy#7"}},
             {5, kCmdTreeMoveDown, kWholeTree},
             // Deeper: the last child of the previous sibling.
             {3,
              kCmdTreeLevelDown,
              {"Plán#1", "  Úvod#2", "    Cíle#4", "    Rozsah#5", "    Opatření#3", "      Evakuace#6",
               "  Přílohy#7"}},
             {5,
              kCmdTreeLevelDown,
              {"Plán#1", "  Úvod#2", "    Cíle#4", "      Rozsah#5", "    Opatření#3", "      Evakuace#6",
               "  Přílohy#7"}},
             // Up: right after the former parent.
             {3,
              kCmdTreeLevelUp,
              {"Plán#1", "  Úvod#2", "    Cíle#4", "      Rozsah#5", "  Opatření#3", "    Evakuace#6", "  Přílohy#7"}},
             {4, kCmdTreeLevelDown, {}},
             {5, kCmdTreeLevelUp, kWholeTree},
         }) {
        SCOPED_TRACE((QString::number(c.key) + u' ' + QString::number(c.command)).toStdString());
        Select(tree, c.key);
        const QStringList before = Items(tree);
        const bool enabled = !c.items.isEmpty();
        EXPECT_EQ(tree->IsCommandEnabled(c.command), enabled);
        if (!enabled)
            continue;
        ASSERT_TRUE(ZyrSendCommand(tree, c.command));
        EXPECT_EQ(Items(tree), c.items);
        // The moved branch must be the same in the table as in the items, which shows that the
        // move was stored and not only drawn.
        EXPECT_EQ(Stored(1), c.items);
        EXPECT_EQ(tree->GetCurrentKey(), c.key) << "the moved node stays current";
        ExpectOrderAndOutlines();
    }
    // The opened tree shows the stored order.
    EXPECT_EQ(Items(OpenTree(1)), Items(tree));
    Select(tree, 1);
    for (const int command : {kCmdTreeMoveUp, kCmdTreeMoveDown, kCmdTreeLevelUp, kCmdTreeLevelDown})
        EXPECT_FALSE(tree->IsCommandEnabled(command)) << "the root stays where it is";
}

TEST_P(ZyrTreeViewTest, ARubberBandMarksTheItemsItCrossesAndScrollsBelowTheTree)
{
    CreateChapters();
    CChapterTree* tree = OpenTree(1);
    tree->SetMultiSelect(true);
    // A height of 90 is too small for the seven rows, which gives the band something to scroll.
    tree->window()->resize(360, 90);
    QApplication::processEvents();
    const auto mouse = [tree](QEvent::Type type, QPoint point, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        // For a release the pressed-buttons state is empty while the event's own button is still
        // the left one, because Qt reports the buttons that remain down after the event.
        QMouseEvent event(type, point, tree->viewport()->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, keys);
        QApplication::sendEvent(tree->viewport(), &event);
    };
    const int right = tree->viewport()->width() - 2;
    const int row = tree->visualItemRect(tree->topLevelItem(0)).height();
    // From the empty area right of the labels down across the first rows.
    mouse(QEvent::MouseButtonPress, {right, 2});
    // One and a half row heights end in the middle of the second row, so the band crosses two
    // items.
    mouse(QEvent::MouseMove, {right - 200, row + row / 2});
    EXPECT_TRUE(tree->IsBandActive());
    EXPECT_EQ(tree->CountMarked(), 2);
    EXPECT_TRUE(tree->IsLocked()) << "more than one mark locks the tree";
    tree->grab().save(QStringLiteral("/tmp/iss8-tree-band.png"));
    // Below the tree the band scrolls a line on every tick while the mouse stays.
    mouse(QEvent::MouseMove, {right - 200, tree->viewport()->height() + 30});
    // Read after the move, so that any scrolling done by the move itself is not counted among the
    // two ticks.
    const int scrolled = tree->verticalScrollBar()->value();
    // The ticks are called directly, which makes the test independent of real time. Two ticks
    // scroll two lines, or fewer if the end is reached first.
    tree->OnBandTimer();
    tree->OnBandTimer();
    EXPECT_EQ(tree->verticalScrollBar()->value(), std::min(scrolled + 2, tree->verticalScrollBar()->maximum()));
    EXPECT_GT(tree->CountMarked(), 2);
    PressKey(tree, Qt::Key_Escape);
    EXPECT_FALSE(tree->IsBandActive());
    EXPECT_EQ(tree->CountMarked(), 0) << "Esc clears every mark";

    // Ctrl keeps the marks the band does not cross; a click without a band clears them.
    tree->verticalScrollBar()->setValue(0);
    tree->topLevelItem(0)->child(2)->setSelected(true);
    mouse(QEvent::MouseButtonPress, {right, 2}, Qt::ControlModifier);
    // The band stays within the first row and crosses only the root. With Přílohy, marked
    // beforehand and kept by Ctrl, that makes two marks.
    mouse(QEvent::MouseMove, {right - 200, row / 2 + 1}, Qt::ControlModifier);
    mouse(QEvent::MouseButtonRelease, {right - 200, row / 2 + 1}, Qt::ControlModifier);
    EXPECT_EQ(tree->CountMarked(), 2);
    mouse(QEvent::MouseButtonPress, {right, 2});
    mouse(QEvent::MouseButtonRelease, {right, 2});
    EXPECT_EQ(tree->CountMarked(), 0);

    // A Shift click on a label marks the run from the anchor; collapsing drops the hidden marks.
    tree->window()->resize(360, 320);
    QApplication::processEvents();
    QTreeWidgetItem* uvod = tree->topLevelItem(0)->child(0);
    QTreeWidgetItem* evakuace = tree->topLevelItem(0)->child(1)->child(0);
    const auto label = [tree](QTreeWidgetItem* item) { return tree->visualItemRect(item).topLeft() + QPoint(4, 4); };
    mouse(QEvent::MouseButtonPress, label(uvod));
    mouse(QEvent::MouseButtonRelease, label(uvod));
    mouse(QEvent::MouseButtonPress, label(evakuace), Qt::ShiftModifier);
    mouse(QEvent::MouseButtonRelease, label(evakuace), Qt::ShiftModifier);
    // The run from Úvod to Evakuace takes in every visible row between them: 2, 4, 5, 3 and 6.
    EXPECT_EQ(tree->CountMarked(), 5);
    uvod->setExpanded(false);
    // Cíle and Rozsah are hidden by the collapse and lose their marks, which leaves Úvod, Opatření
    // and Evakuace.
    EXPECT_EQ(tree->CountMarked(), 3);
    EXPECT_TRUE(uvod->isSelected());
    // Arrows move the caret alone, with Shift they extend the run from the anchor.
    const auto arrow = [tree](Qt::Key key, Qt::KeyboardModifiers keys) {
        QKeyEvent press(QEvent::KeyPress, key, keys);
        QApplication::sendEvent(tree, &press);
    };
    // NoUpdate moves the current item without changing the marks, so the arrow keys start from
    // Úvod with the three marks still set.
    tree->setCurrentItem(uvod, 0, QItemSelectionModel::NoUpdate);
    arrow(Qt::Key_Down, Qt::NoModifier);
    // With Úvod collapsed the next visible row is Opatření. The plain arrow drops the earlier
    // marks and makes it the new anchor.
    EXPECT_EQ(tree->CollectMarked(), std::vector<QTreeWidgetItem*>{tree->topLevelItem(0)->child(1)});
    arrow(Qt::Key_Down, Qt::ShiftModifier);
    arrow(Qt::Key_Down, Qt::ShiftModifier);
    // The run now covers Opatření, Evakuace and Přílohy; one step back up takes Přílohy out again.
    EXPECT_EQ(tree->CountMarked(), 3);
    arrow(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(tree->CountMarked(), 2);
}

// The TEST_P bodies above are only patterns; they run through this instantiation, which supplies
// their database parameter.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrTreeViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
