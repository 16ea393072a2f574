/*
 * Drives a list view over a small person table with commands and key events, then compares the
 * list's keys, cells and current row with what plain SQL returns. A test fills the table first,
 * opens the list on it, and only then sends commands. Answers to message boxes are queued in
 * Messages().m_answers before the command that will ask, and the boxes shown are read from m_boxes
 * afterwards. Tests that need a special list or frame build the frame, document and list by hand
 * instead of through OpenList.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/lists/ZyrListModel.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolBar>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

class ZyrListViewRowsTest : public UiDatabaseTest
{
protected:
    // Selects exactly the given rows: the old selection is cleared first, and the Rows flag widens
    // the index in column 0 to the whole row. It goes through the selection model and so leaves
    // the current row alone, unlike SelectRow.
    static void SelectRows(CZyrListView* list, const std::vector<int>& rows)
    {
        list->clearSelection();
        for (const int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Returns the keys in display order, so a comparison checks the position of the rows as well
    // as which rows are there.
    static QStringList Keys(const CZyrListView* list)
    {
        QStringList keys;
        for (int row = 0; row < list->GetRowCount(); ++row)
            keys << QString::number(list->GetRowKey(row));
        return keys;
    }
};

TEST_P(ZyrListViewRowsTest, SelectedRowsAreCountedAndDeletedTogether)
{
    // The keys run from 1 to 8 in row order, so row r holds key r + 1.
    CreateFixture(8);
    CFixtureList* list = nullptr;
    CZyrFrameWnd* frame = OpenList(list);
    SelectRows(list, {0, 1, 2, 3, 4, 5});
    EXPECT_TRUE(frame->IsSelectionBarShown());
    EXPECT_EQ(frame->GetSelectionBarText(), "6");
    // The answer has to be queued before the command, which asks while it runs. With No the
    // command still counts as handled, but all 8 persons stay in the table.
    Messages().m_answers = {EZyrAnswer::No};
    EXPECT_TRUE(ZyrSendCommand(list, kCmdDelete));
    // The noun follows Czech plural rules: 6 takes "záznamů" here and 3 takes "záznamy" below, so
    // the two deletions cover both forms.
    EXPECT_EQ(Messages().m_boxes.back().text,
              "Přejete si opravdu všechny vybrané záznamy seznamu vymazat (6 záznamů) ?");
    EXPECT_EQ(Messages().m_boxes.back().defaultButton, EZyrAnswer::No);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Osoby").value(0), "8");

    // Rows 1, 3 and 5 hold keys 2, 4 and 6. Gaps between them show that removing one row does not
    // shift the deletion onto a wrong neighbour.
    SelectRows(list, {1, 3, 5});
    Messages().m_answers = {EZyrAnswer::Yes};
    EXPECT_TRUE(ZyrSendCommand(list, kCmdDelete));
    EXPECT_EQ(Messages().m_boxes.back().text,
              "Přejete si opravdu všechny vybrané záznamy seznamu vymazat (3 záznamy) ?");
    EXPECT_EQ(Rows("SELECT nOsoby FROM Osoby ORDER BY nOsoby"), QStringList({"1", "3", "5", "7", "8"}));
    EXPECT_EQ(Keys(list), QStringList({"1", "3", "5", "7", "8"}));
    // The last deleted row was row 5 with key 6. Two rows above it went as well, so its place is
    // now row 3, where key 7 has moved up.
    EXPECT_EQ(list->GetCurrentRow(), 3) << "the last processed row";
    EXPECT_EQ(list->GetCurrentKey(), 7);
    EXPECT_FALSE(frame->IsSelectionBarShown());
}

// Ctrl+End and End go to the last record of the whole list, not of the rows read so far, and show it; a sort after
// that starts again from the top with the first rows only, and Ctrl+Home goes back to the first record.
TEST_P(ZyrListViewRowsTest, EndReachesTheLastRecordAndASortStartsAgainFromTheTop)
{
    constexpr int kPersons = 2600;
    CreateFixture(kPersons);
    CFixtureList* list = nullptr;
    OpenList(list);
    QApplication::processEvents();
    // The size of the first load is measured, not written as a constant, so the test holds for
    // another batch size as long as it stays below 2600.
    const int firstRows = list->GetRowCount();
    ASSERT_LT(firstRows, kPersons) << "the list reads its rows in batches";
    // sendEvent delivers the key at once and does not take ownership, so the event may live on the
    // stack. processEvents then handles what the key press posted, such as scrolling or further
    // loading.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(list, &event);
        QApplication::processEvents();
    };
    // visualRect is in viewport coordinates, so it can be compared with the viewport's own
    // rectangle. A partly visible row is enough.
    const auto lastRowInSight = [&] {
        const QRect last = list->visualRect(list->model()->index(list->GetRowCount() - 1, 0));
        return last.isValid() && list->viewport()->rect().intersects(last);
    };
    // Ctrl+End comes first and meets the partly read list; plain End then runs with every row
    // loaded. Ctrl+Home before each puts the current row back to 0, so End has a real move to
    // make.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers()}) {
        press(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(list->GetCurrentRow(), 0);
        press(Qt::Key_End, modifiers);
        EXPECT_EQ(list->GetRowCount(), kPersons);
        EXPECT_EQ(list->GetCurrentRow(), kPersons - 1);
        EXPECT_EQ(list->GetCurrentKey(), list->GetRowKey(kPersons - 1));
        EXPECT_TRUE(lastRowInSight());
    }

    // The click tells the list which column the sort command is meant for, so it has to come
    // before the command.
    emit list->horizontalHeader()->sectionClicked(0);
    EXPECT_TRUE(ZyrSendCommand(list, kCmdSortAscending));
    QApplication::processEvents();
    EXPECT_EQ(list->GetRowCount(), firstRows) << "a sort reads the first rows, not every row again";
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    // The expected surname comes from the same database, so its own collation decides which one is
    // first; a fixed name could differ between databases.
    EXPECT_EQ(list->GetCellText(0, 1), Rows("SELECT MIN(Prijmeni) FROM Osoby").value(0));
    // After the sort the list is short again, so this End has to read the remaining rows in the
    // new order.
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(list->GetRowCount(), kPersons);
    EXPECT_EQ(list->GetCellText(kPersons - 1, 1), Rows("SELECT MAX(Prijmeni) FROM Osoby").value(0));
    EXPECT_TRUE(lastRowInSight());
}

// The toolbar follows the selection as soon as the events of the change are handled: no timer is waited for.
TEST_P(ZyrListViewRowsTest, TheToolbarFollowsASelectionChangeAtOnce)
{
    CreateFixture(6);
    CFixtureList* list = nullptr;
    CZyrFrameWnd* frame = OpenList(list);
    QToolBar* bar = frame->addToolBar(QStringLiteral("Seznam"));
    QAction* detail = ZyrCommandAction(bar, kCmdDetail, QStringLiteral("Detail"), frame);
    bar->addAction(detail);
    struct Step
    {
        const char* what;
        std::function<void()> change;
        bool enabled;
    };
    // From the second step on, the expected state is the opposite of the one before, so an action
    // left stale by one change fails the next check.
    for (const Step& step : std::vector<Step>{
             {"one row current", [&] { list->SelectRow(0); }, true},
             {"three rows selected",
              [&] {
                  SelectRows(list, {0, 1, 2});
              },
              false},
             {"one row current again", [&] { list->SelectRow(4); }, true},
             {"two rows selected",
              [&] {
                  SelectRows(list, {3, 4});
              },
              false},
         }) {
        step.change();
        // One pass over the pending events is the only wait; an update that hung on a timer would
        // come too late for the check.
        QApplication::processEvents();
        EXPECT_EQ(detail->isEnabled(), step.enabled) << step.what;
    }
}

TEST_P(ZyrListViewRowsTest, RowsOfAnotherNodeStayInTheList)
{
    CreateFixture(6);
    CFixtureList* list = nullptr;
    OpenList(list, ZyrRecordsetClassOf<CRsNodeOsoby>());
    // Row 1 holds key 2, which belongs to another node. The delete question is answered Yes, and
    // the refusal is the last box shown.
    list->SelectRow(1);
    Messages().m_answers = {EZyrAnswer::Yes};
    EXPECT_TRUE(ZyrSendCommand(list, kCmdDelete));
    EXPECT_EQ(Messages().m_boxes.back().text, ZyrUiString(kStrForeignNodeRow));
    EXPECT_EQ(Keys(list).size(), 6);

    // Keys 2 to 5: the first foreign row asks, No silences the warning for key 4.
    SelectRows(list, {1, 2, 3, 4});
    // Earlier boxes are dropped so that the count of 2 covers this command alone.
    Messages().m_boxes.clear();
    // Yes confirms the deletion of the four selected rows, No answers the warning for key 2. Keys
    // 3 and 5 are deleted, while 2 and 4 stay because they are foreign.
    Messages().m_answers = {EZyrAnswer::Yes, EZyrAnswer::No};
    EXPECT_TRUE(ZyrSendCommand(list, kCmdDelete));
    ASSERT_EQ(Messages().m_boxes.size(), 2u);
    EXPECT_EQ(Messages().m_boxes[1].text, ZyrUiString(kStrForeignNodeRows));
    EXPECT_EQ(Rows("SELECT nOsoby FROM Osoby ORDER BY nOsoby"), QStringList({"1", "2", "4", "6"}));
    EXPECT_EQ(Keys(list), QStringList({"1", "2", "4", "6"}));
    EXPECT_EQ(list->GetSelectedCount(), 1) << "only the row made current stays selected";
}

TEST_P(ZyrListViewRowsTest, ARowCopiedThroughMemoryBecomesTheRememberedRow)
{
    class CCopyList : public CFixtureList
    {
    public:
        // The copy class is what makes the memory commands available; the plain fixture list at
        // the end of the test has none.
        CCopyList() { SetCopyClass(ZyrRecordsetClassOf<CRsFixOsoby>()); }
    };
    CreateFixture(3);
    auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kListFrame);
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>());
    auto* list = new CCopyList;
    ASSERT_TRUE(document->OpenListView(list, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
    // Nothing has been remembered yet, so there is nothing to insert.
    EXPECT_FALSE(list->IsCommandEnabled(kCmdFromMemory));
    list->SelectRow(1);
    EXPECT_TRUE(ZyrSendCommand(list, kCmdToMemory));
    EXPECT_EQ(list->GetMemoryKey(), 2);
    EXPECT_TRUE(ZyrSendCommand(list, kCmdFromMemory));
    // Key 2 was remembered, so the new record 4 carries the surname of person 2.
    EXPECT_EQ(Rows("SELECT nOsoby, Prijmeni FROM Osoby WHERE nOsoby > 3"), QStringList({"4|Černý 0002"}));
    // The remembered key moves from the source, 2, to the copy, 4.
    EXPECT_EQ(list->GetMemoryKey(), 4);
    EXPECT_EQ(Keys(list), QStringList({"1", "2", "3", "4"}));

    CFixtureList* plain = nullptr;
    OpenList(plain);
    EXPECT_FALSE(plain->IsCommandEnabled(kCmdToMemory)) << "a list without a copy class remembers nothing";
}

TEST_P(ZyrListViewRowsTest, ARefreshedKeyThatIsNotInTheListComesFirst)
{
    CreateFixture(3);
    CFixtureList* list = nullptr;
    OpenList(list);
    // Both statements go past the list, which still shows its old rows until it is told to refresh
    // a key.
    Exec("INSERT INTO Osoby VALUES (99, 'Nová 0099', 'Eva', 5, 1.00, NULL, 'A', 1)");
    Exec("UPDATE Osoby SET Jmeno = 'Olga' WHERE nOsoby = 3");
    // The key is set first, because the command takes the row to refresh from it.
    list->SetKeyToSelect(99);
    EXPECT_TRUE(ZyrSendCommand(list, kCmdSelectRow));
    // Key order would put 99 last; a row that was not in the list is placed in front instead.
    EXPECT_EQ(Keys(list), QStringList({"99", "1", "2", "3"}));
    EXPECT_EQ(list->GetCellText(0, 1), "Nová 0099");
    // The organisation's name comes from the joined table, so the single row was read with the
    // list's full select and not from Osoby alone.
    EXPECT_EQ(list->GetCellText(0, 4), "Krajský úřad");
    EXPECT_EQ(list->GetCurrentRow(), 0);
    EXPECT_EQ(list->GetCurrentKey(), 99);
    // Key 3 now stands in row 3, because 99 pushed the others down by one. It is rewritten there
    // and does not move to the front.
    list->SetKeyToSelect(3);
    ZyrSendCommand(list, kCmdSelectRow);
    EXPECT_EQ(list->GetCellText(3, 2), "Olga") << "a known key is rewritten in its row";
    EXPECT_EQ(list->GetCurrentRow(), 3);
}

TEST_P(ZyrListViewRowsTest, APickerConfirmsOnEnterAndCancelsOnEsc)
{
    CreateFixture(2);
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        // As a pick request leaves the frame: a field's picker names no picker window.
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kListFrame);
        frame->m_bPick = true;
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>());
        auto* list = new CFixtureList;
        // The frame is shown first, so that being invisible later means the key closed it.
        frame->show();
        ASSERT_TRUE(document->OpenListView(list, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
        EXPECT_TRUE(list->IsCommandEnabled(kCmdCancel));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(list, &press);
        EXPECT_FALSE(frame->isVisible());
        EXPECT_TRUE(Manager().m_opened.empty()) << "a picker opens no form";
    }
    // The counterpart: in a list that is not a picker Cancel is disabled, and Enter opens the form
    // of the current row.
    CFixtureList* ordinary = nullptr;
    OpenList(ordinary);
    EXPECT_FALSE(ordinary->IsCommandEnabled(kCmdCancel));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(ordinary, &enter);
    EXPECT_EQ(Manager().m_opened, std::vector<int>({CFixtureForm::kTemplate}));
}

TEST_P(ZyrListViewRowsTest, TheKindOfTheRowChoosesTheFormAndCaptionsGiveWidths)
{
    // The forms of the two kinds of row.
    static constexpr int kFirstKindForm = 1601;
    static constexpr int kSecondKindForm = 1602;
    class CKindList : public CFixtureList
    {
    public:
        CKindList()
        {
            // The value of this column in a row chooses the form: 1 gives form 1601 and 2 gives
            // form 1602.
            SetKindColumn("Osoby.nOrg");
            AddKind(1, kFirstKindForm);
            AddKind(2, kSecondKindForm);
        }
        void DefineColumns() override
        {
            CFixtureList::DefineColumns();
            // Width 0 leaves the width to the caption, which is checked at the end of the test.
            AddColumn("Osoby.UvazOsoby", kCapUvazek, kColumnRight, 0);
        }
    };
    CreateFixture(2);
    auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kListFrame);
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>());
    auto* list = new CKindList;
    ASSERT_TRUE(document->OpenListView(list, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
    // Row 0 belongs to organisation 2 and row 1 to organisation 1, so the forms come in the
    // opposite order to the AddKind calls.
    for (const auto& [row, form] : std::vector<std::pair<int, int>>{{0, kSecondKindForm}, {1, kFirstKindForm}}) {
        list->SelectRow(row);
        CZyrParamCreate request;
        list->FillParamCreate(&request);
        EXPECT_EQ(request.m_nFormTemplateId, form);
    }
    // The width is that of the caption in the header's font plus 15 pixels.
    EXPECT_EQ(list->GetColumnWidthByName("Osoby.UvazOsoby"),
              list->horizontalHeader()->fontMetrics().horizontalAdvance("Úvazek") + 15);
}

TEST(ZyrListViewMoves, RowsOfOneRecordAreSkipped)
{
    // Widgets need an application object. It is declared before the list so that it is destroyed
    // after it.
    CUiTestApp app;
    CZyrListView list;
    // Rows 0 to 2 share key 1 and row 3 has key 2, as when a join gives several rows for one
    // record.
    for (const long key : {1L, 1L, 1L, 2L})
        list.GetListModel()->InsertRow(list.GetRowCount(), key, QString::number(key));
    struct Case
    {
        int from;
        int command;
        int target;
    };
    // Next from row 0 skips rows 1 and 2 and gives 3. Previous from row 3 gives 2, the nearest row
    // of the other record. Previous from row 2 finds no earlier record and gives 0, the first row
    // of its own. From row 0 there is nothing before, hence -1.
    const std::vector<Case> cases = {
        {0, kCmdRecordNext, 3},  {3, kCmdRecordPrev, 2}, {2, kCmdRecordPrev, 0},  {3, kCmdRecordNext, -1},
        {0, kCmdRecordPrev, -1}, {2, kCmdRecordLast, 3}, {3, kCmdRecordFirst, 0},
    };
    for (const Case& c : cases) {
        // Packs both inputs into one number: a failure from row 3 shows as 300000 plus the
        // command.
        SCOPED_TRACE(c.from * 100000 + c.command);
        EXPECT_EQ(list.FindMoveTarget(c.from, c.command), c.target);
    }
}

// Runs the TEST_P cases above; the plain TEST needs no database and is not part of it.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrListViewRowsTest);

} // namespace ZYR_UNITY_ID
} // namespace
