/*
 * Checks how a list view turns its column declarations and a recordset into a select, a header and
 * cell texts, and how the user's changes to columns and sorting act on them. Opening the view on a
 * document composes the select and loads the first rows; scrolling loads more, and commands from a
 * column's menu change the sort or the layout. A layout is written to the profile when the frame
 * closes, so tests of saved layouts close one frame before they open the next. Cell 0 of a row is
 * the key, so header section n matches cell n + 1.
 */
#include "framework/platform/AppProfile.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/lists/ZyrListModel.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrNumber.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>

namespace {
namespace ZYR_UNITY_ID {

class ZyrListViewTest : public UiDatabaseTest
{
protected:
    // Walks the header by visual position and maps each to its logical section, because a moved
    // column keeps its logical index until the list rebuilds. Hidden sections are skipped, so the
    // result is what the user reads from left to right.
    static QStringList Header(const CZyrListView* list)
    {
        QStringList captions;
        const QHeaderView* header = list->horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int section = header->logicalIndex(visual);
            if (!header->isSectionHidden(section))
                captions << list->model()->headerData(section, Qt::Horizontal).toString();
        }
        return captions;
    }

    // Clicks the header of the shown column and triggers the command of the column menu.
    static void ColumnCommand(CZyrListView* list, int nSection, int nCommand)
    {
        // The click builds the menu as a child of the list, where it is then looked up.
        list->OnColumnClick(nSection);
        QMenu* menu = list->findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        QAction* item = nullptr;
        for (QAction* action : menu->actions()) {
            if (ZyrActionCommandId(action) == nCommand)
                item = action;
        }
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // next line.
        ASSERT_NE(item, nullptr) << nCommand;
        item->trigger();
        // The menu is closed and the posted events are handled, so the caller sees the finished
        // change and the next click starts without an open menu.
        menu->close();
        QApplication::processEvents();
    }

    // Returns the command ids in menu order and leaves out entries without one, such as
    // separators. If nothing is checked, *ticked keeps the value it had before the call.
    static QList<int> MenuCommands(CZyrListView* list, int nSection, int* ticked = nullptr)
    {
        list->OnColumnClick(nSection);
        QMenu* menu = list->findChild<QMenu*>();
        QList<int> ids;
        for (QAction* action : menu->actions()) {
            if (ZyrActionCommandId(action) != 0)
                ids << ZyrActionCommandId(action);
            if (ticked && action->isChecked())
                *ticked = ZyrActionCommandId(action);
        }
        menu->close();
        QApplication::processEvents();
        return ids;
    }
};

TEST_P(ZyrListViewTest, ColumnsComposeTheSelectAndTheHeader)
{
    CreateFixture(3);
    CFixtureList* list = nullptr;
    const CZyrFrameWnd* frame = OpenList(list);
    EXPECT_TRUE(frame->m_bExcelExport) << "the list's options go to its frame";
    EXPECT_FALSE(frame->m_bWordExport);
    // Only real fields are selected here: the full name is computed from others, and the key is
    // added separately in the statement below.
    EXPECT_EQ(list->GetSelectList(), "Osoby.Prijmeni,Osoby.Jmeno,Osoby.MzdaOsoby,Org.NazOrg");
    // The key goes in front of the declared columns, which is why cell 0 holds it.
    EXPECT_TRUE(list->GetRecordset()->m_strSQL.startsWith(
        "SELECT  Osoby.nOsoby,Osoby.Prijmeni,Osoby.Jmeno,Osoby.MzdaOsoby,Org.NazOrg FROM"));
    EXPECT_EQ(Header(list), QStringList({"Příjmení", "Jméno", "Mzda", "Organizace", "Celé jméno"}));
    EXPECT_EQ(list->horizontalHeader()->sectionSize(0), 150);
    // These names are indexed like the cells: position 0 is the key and the computed column has
    // its own place at 5.
    EXPECT_EQ(list->GetColumnNames(), QStringList({"IDENTITYCOL", "Osoby.Prijmeni", "Osoby.Jmeno", "Osoby.MzdaOsoby",
                                                   "Org.NazOrg", "varCeleJmeno"}));
    ASSERT_EQ(list->GetRowCount(), 3);
    EXPECT_EQ(list->GetRowKey(0), 1);
    EXPECT_EQ(list->GetCellText(0, 1), "Dvořák 0001");
    EXPECT_EQ(list->GetCellText(0, 4), "Hasičský záchranný sbor");
    // Computed from the first name and the surname of the same row; no field of the result holds
    // it.
    EXPECT_EQ(list->GetCellText(0, 5), "Jana Dvořák 0001");
    // Opening makes the first row current without a click.
    EXPECT_EQ(list->GetCurrentRow(), 0);
    EXPECT_EQ(list->GetCurrentKey(), 1);
}

TEST_P(ZyrListViewTest, RowsArriveInBatchesOf500AsTheUserScrolls)
{
    // 1200 rows are two full batches and a last one of 200, so the end of the data falls inside a
    // batch.
    CreateFixture(1200);
    CFixtureList* list = nullptr;
    OpenList(list);
    // A reset fills two batches.
    EXPECT_EQ(list->GetRowCount(), 1000);
    EXPECT_TRUE(list->model()->canFetchMore(QModelIndex()));
    QScrollBar* bar = list->verticalScrollBar();
    // Makes sure that the position set below, two pages above the bottom, lies more than one page
    // down and is a real scroll.
    ASSERT_GT(bar->maximum(), 3 * bar->pageStep());
    // Less than three pages below the page: one more batch, the last 200 rows.
    bar->setValue(bar->maximum() - 2 * bar->pageStep());
    QApplication::processEvents();
    EXPECT_EQ(list->GetRowCount(), 1200);
    // The short batch reached the end of the data, so the model must stop asking for more.
    EXPECT_FALSE(list->model()->canFetchMore(QModelIndex()));
    EXPECT_EQ(list->GetRowKey(1199), 1200);
    EXPECT_EQ(list->GetCellText(1199, 1), "Novák 1200");
}

TEST_P(ZyrListViewTest, AJumpToTheEndLoadsEveryRow)
{
    // After the first 1000 rows 700 are left, which is more than one batch. The jump therefore has
    // to go on reading until the end, not stop after 500.
    CreateFixture(1700);
    CFixtureList* list = nullptr;
    OpenList(list);
    ASSERT_EQ(list->GetRowCount(), 1000);
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(list->GetRowCount(), 1700);
}

TEST_P(ZyrListViewTest, NegativeMoneyIsDrawnRed)
{
    // Eight persons, because the one with the negative salary has key 7.
    CreateFixture(8);
    CFixtureList* list = nullptr;
    OpenList(list);
    // FindColumn counts the key as column 0, the model starts with the first shown column, hence
    // the 1 taken off.
    const int salary = list->FindColumn("Osoby.MzdaOsoby") - 1;
    EXPECT_EQ(list->GetColumnSqlType(salary), 60);
    const CZyrListModel* model = list->GetListModel();
    for (int row = 0; row < list->GetRowCount(); ++row) {
        SCOPED_TRACE(row);
        const bool negative = list->GetRowKey(row) == 7;
        // Text and colour are checked together in every row, so a red positive amount fails just
        // as a black negative one does.
        EXPECT_EQ(model->GetCell(row, salary).startsWith('-'), negative);
        EXPECT_EQ(list->DrawsCellRed(model->index(row, salary)), negative);
        // The surname of person 7 is not red either: the colour belongs to the cell, not to the
        // row.
        EXPECT_FALSE(list->DrawsCellRed(model->index(row, 0)));
    }
}

TEST_P(ZyrListViewTest, SortsByAColumnAndByAPseudoColumn)
{
    // With 24 persons the surnames repeat, such as Žižka for keys 11 and 23, so the order within
    // one name shows too.
    CreateFixture(24);
    CFixtureList* list = nullptr;
    OpenList(list);
    int ticked = 0;
    // A column of the table offers both directions, and the original order is ticked as long as
    // the user has not sorted.
    EXPECT_EQ(MenuCommands(list, 0, &ticked),
              QList<int>({kCmdSortAscending, kCmdSortDescending, kCmdSortOriginal, kCmdColumnLeft, kCmdColumnRight,
                          kCmdHideColumn, kCmdRestoreColumns}));
    EXPECT_EQ(ticked, kCmdSortOriginal);
    // The pseudo-column sorts by the sort text of its variable only.
    EXPECT_EQ(MenuCommands(list, 4), QList<int>({kCmdSortBy, kCmdSortOriginal, kCmdColumnLeft, kCmdColumnRight,
                                                 kCmdHideColumn, kCmdRestoreColumns}));

    ColumnCommand(list, 0, kCmdSortDescending);
    EXPECT_EQ(list->GetRecordset()->GetOrderBy(), "Osoby.Prijmeni DESC");
    EXPECT_EQ(list->GetCellText(0, 1), "Žižka 0023");
    EXPECT_EQ(list->GetCellText(1, 1), "Žižka 0011");
    // After a sort no row is current, unlike after opening.
    EXPECT_EQ(list->GetCurrentRow(), -1);
    MenuCommands(list, 0, &ticked);
    EXPECT_EQ(ticked, kCmdSortDescending);

    // Section 4 is the full name. Its sort text is the surname alone, so "Petr Černý" comes first
    // although the shown text starts with P.
    ColumnCommand(list, 4, kCmdSortBy);
    EXPECT_EQ(list->GetRecordset()->GetOrderBy(), "Osoby.Prijmeni");
    EXPECT_EQ(list->GetCellText(0, 5), "Petr Černý 0002");
    EXPECT_EQ(list->GetCellText(23, 5), "Petr Žižka 0023");

    // The original order is that of the whole list: the command is given on section 0 although the
    // last sort came from section 4.
    ColumnCommand(list, 0, kCmdSortOriginal);
    EXPECT_EQ(list->GetRecordset()->GetOrderBy(), "Osoby.nOsoby");
    EXPECT_EQ(list->GetRowKey(0), 1);
}

TEST_P(ZyrListViewTest, HiddenAndMovedColumnsComeBackWithTheSavedLayout)
{
    CreateFixture(30);
    CFixtureList* list = nullptr;
    CZyrFrameWnd* frame = OpenList(list);
    // Section 1 is the first name. Hiding it takes it out of the select, so the salary moves from
    // cell 3 to cell 2.
    ColumnCommand(list, 1, kCmdHideColumn);
    EXPECT_EQ(Header(list), QStringList({"Příjmení", "Mzda", "Organizace", "Celé jméno"}));
    EXPECT_TRUE(list->IsColumnHidden("Osoby.Jmeno"));
    EXPECT_EQ(list->GetCellText(0, 2), FormatCurrencyText("1001.25")) << "the cells stay with their columns";
    // "Doprava" on the first column, then a drag of the organisation to the front.
    ColumnCommand(list, 0, kCmdColumnRight);
    EXPECT_EQ(Header(list), QStringList({"Mzda", "Příjmení", "Organizace", "Celé jméno"}));
    // moveSection takes visual positions, as a drag by the mouse does. The list reacts to the move
    // while the events are processed, so these must run before the order is read.
    list->horizontalHeader()->moveSection(2, 0);
    QApplication::processEvents();
    EXPECT_EQ(Header(list), QStringList({"Organizace", "Mzda", "Příjmení", "Celé jméno"}));
    // The select follows the shown order and leaves out both the hidden first name and the
    // computed full name.
    EXPECT_EQ(list->GetSelectList(), "Org.NazOrg,Osoby.MzdaOsoby,Osoby.Prijmeni");
    EXPECT_EQ(list->GetCellText(0, 1), "Hasičský záchranný sbor");
    list->horizontalHeader()->resizeSection(0, 222);
    // Sections are numbered by the new order, so section 1 is now the salary.
    ColumnCommand(list, 1, kCmdSortDescending);
    // Closing the frame writes the layout, so it has to come before the profile is read.
    frame->close();

    const QString section = "Frames\\Osoby\\1\\List0";
    // The hidden column is counted too; without it the first name could not be brought back.
    EXPECT_EQ(GetProfileInt(section, "cnt", 0), 5);
    EXPECT_EQ(GetProfileString(section, "sort000"), "Osoby.MzdaOsoby DESC");
    QStringList stored;
    // The default of -1 makes a value that was not stored stand out from a stored 0.
    for (int i = 0; i < 5; ++i)
        stored << QString("%1/%2/%3")
                      .arg(GetProfileInt(section, QString("id%1").arg(i), -1))
                      .arg(GetProfileInt(section, QString("width%1").arg(i), -1))
                      .arg(GetProfileInt(section, QString("hide%1").arg(i), -1));
    // Each entry is id, width and hidden flag in shown order: the organisation first with its
    // dragged width 222, and the hidden first name last with width 0 and flag 1.
    EXPECT_EQ(stored, QStringList({"9004/222/0", "9003/110/0", "9001/150/0", "9005/180/0", "9002/0/1"}));

    CFixtureList* reopened = nullptr;
    OpenList(reopened);
    EXPECT_EQ(Header(reopened), QStringList({"Organizace", "Mzda", "Příjmení", "Celé jméno"}));
    EXPECT_EQ(reopened->horizontalHeader()->sectionSize(0), 222);
    EXPECT_EQ(reopened->GetSelectList(), "Org.NazOrg,Osoby.MzdaOsoby,Osoby.Prijmeni");
    // The saved sort comes back as the starting order of the reopened list. That is why
    // GetSortCommand reports the original order although the rows are sorted by salary.
    EXPECT_EQ(reopened->GetRecordset()->GetOrderBy(), "Osoby.MzdaOsoby DESC");
    EXPECT_EQ(reopened->GetSortCommand(), kCmdSortOriginal);

    // Restoring goes back to the declarations: the hidden first name returns, and both header and
    // select take the declared order again.
    ColumnCommand(reopened, 0, kCmdRestoreColumns);
    EXPECT_EQ(Header(reopened), QStringList({"Příjmení", "Jméno", "Mzda", "Organizace", "Celé jméno"}));
    EXPECT_EQ(reopened->GetSelectList(), "Osoby.Prijmeni,Osoby.Jmeno,Osoby.MzdaOsoby,Org.NazOrg");
}

// A column declared narrower than its title, as the surname's and the salary's here.
class CNarrowList : public CFixtureList
{
public:
    // Replaces the fixture's columns, since the base method is not called; only these two exist.
    void DefineColumns() override
    {
        AddColumn("Osoby.Prijmeni", kCapPrijmeni, kColumnLeft, 20);
        AddColumn("Osoby.MzdaOsoby", kCapMzda, kColumnCentre, 8);
    }
};

// A title is never cut at the first size: a column opens at least as wide as its title, and at its declared width
// where that is wider; a width the user left stays.
TEST_P(ZyrListViewTest, AColumnOpensAtLeastAsWideAsItsTitle)
{
    CreateFixture(3);
    // The list in a frame that keeps its layout under a section of its own.
    const auto open = [this](CZyrFrameWnd*& frame) {
        frame = new CZyrFrameWnd(CZyrFrameWnd::kListFrame);
        // The key gives the layout its own place in the profile, which both openings share. It is
        // set before the list opens, so that the saved widths can be found.
        frame->SetPositionKey(QStringLiteral("Frames\\Uzke"), 1);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>());
        auto* list = new CNarrowList;
        frame->show();
        EXPECT_TRUE(document->OpenListView(list, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
        // The list is returned while the frame goes back through the reference, because the caller
        // has to close and delete it.
        return list;
    };
    CZyrFrameWnd* frame = nullptr;
    QHeaderView* header = open(frame)->horizontalHeader();
    for (int section = 0; section < 2; ++section) {
        const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
        // Compared with the bare text width, so the declared 20 and 8 were not used as they stand.
        EXPECT_GT(header->sectionSize(section), header->fontMetrics().horizontalAdvance(title)) << title.toStdString();
    }
    // Stands for the user dragging the border. The close that follows stores the 30, and the
    // second opening must not widen it to fit the title.
    header->resizeSection(0, 30);
    frame->close();
    delete frame;

    EXPECT_EQ(open(frame)->horizontalHeader()->sectionSize(0), 30) << "the user's width";
    delete frame;
}

TEST_P(ZyrListViewTest, HidingTheFirstColumnReloadsAndTheLastOneIsRefused)
{
    // More rows than the first load of 1000, so a reload shows as a drop from 1100 back to 1000.
    CreateFixture(1100);
    CFixtureList* list = nullptr;
    OpenList(list);
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_EQ(list->GetRowCount(), 1100);
    ColumnCommand(list, 0, kCmdHideColumn);
    EXPECT_EQ(list->GetRowCount(), 1000) << "the rows are loaded again";
    // The first name has become the first shown column and so stands in cell 1.
    EXPECT_EQ(list->GetCellText(0, 1), "Jana");
    // Section 0 is hidden three times more, taking the first name, the salary and the organisation
    // in turn, since the next column moves up after each.
    for (int i = 0; i < 3; ++i)
        ColumnCommand(list, 0, kCmdHideColumn);
    ASSERT_EQ(Header(list), QStringList({"Celé jméno"}));
    // With one column left the command is refused: the header stays as it is and a message is
    // shown.
    ColumnCommand(list, 0, kCmdHideColumn);
    EXPECT_EQ(Header(list), QStringList({"Celé jméno"}));
    ASSERT_FALSE(Messages().m_boxes.empty());
    EXPECT_EQ(Messages().m_boxes.back().text, ZyrUiString(kStrLastColumn));

    list->SetColumnCanHide("varCeleJmeno", false);
    // Brings all five columns back, so that section 1 is the first name again for the check below.
    ColumnCommand(list, 0, kCmdRestoreColumns);
    list->SetColumnCanHide("Osoby.Jmeno", false);
    ColumnCommand(list, 1, kCmdHideColumn);
    EXPECT_EQ(Messages().m_boxes.back().text, "Sloupec \"Jméno\" není povoleno skrýt !");
    EXPECT_EQ(Messages().m_boxes.back().kind, EZyrMessage::Error);
    // The refused command left the header complete.
    EXPECT_EQ(Header(list).size(), 5);
}

// A list with a running total of the salaries and the salary added to the part-time factor.
class CTotalsList : public CZyrListView
{
public:
    void DefineColumns() override
    {
        AddColumn("Osoby.Prijmeni", kCapPrijmeni, kColumnLeft, 150);
        // The last flag makes the column a running total: a cell shows its own salary plus those
        // of the rows above.
        AddColumn("Osoby.MzdaOsoby", kCapMzda, kColumnRight, 100, false, false, true);
        // The last argument names a field whose value is added to the cell of the same row, with
        // no carry from row to row.
        AddColumn("Osoby.UvazOsoby", kCapUvazek, kColumnRight, 100, false, false, false, "Osoby.MzdaOsoby");
    }
};

TEST_P(ZyrListViewTest, RunningTotalsAndAddedFieldsStartAgainAfterAReload)
{
    CreateFixture(3);
    auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kListFrame);
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>());
    auto* list = new CTotalsList;
    ASSERT_TRUE(document->OpenListView(list, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
    // The second pass follows a reload. A total that was not reset would start at 3006.75 +
    // 1001.25 = 4008.00 instead of 1001.25.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_EQ(list->GetRowCount(), 3);
        EXPECT_EQ(list->GetCellText(0, 2), FormatCurrencyText("1001.25"));
        EXPECT_EQ(list->GetCellText(1, 2), FormatCurrencyText("2003.50"));
        // The salaries are 1001.25, 1002.25 and 1003.25, together 3006.75. The next cell adds only
        // this row's 1003.25 to its factor 1.00.
        EXPECT_EQ(list->GetCellText(2, 2), FormatCurrencyText("3006.75"));
        EXPECT_EQ(list->GetCellText(2, 3), FormatCurrencyText("1004.25"));
        ZyrSendCommand(list, kCmdReload);
    }
}

TEST_P(ZyrListViewTest, RowFiltersQuoteTextsAndParseNumbers)
{
    // The table starts empty so that the one row can hold the three awkward values: a quote, a
    // NULL and a negative amount.
    CreateFixture(0);
    Exec("INSERT INTO Osoby VALUES (1, 'O''Brien', NULL, -1234.5, 1.00, NULL, 'A', 1)");
    CFixtureList* list = nullptr;
    OpenList(list);
    QString filter;
    // Each call takes the value of the current row and adds one condition to the same string,
    // joined with AND when there is already one.
    list->AppendRowFilter(filter, "Osoby.Prijmeni", kCapPrijmeni, QString(), false, 0);
    // The name given here replaces the column's own in the condition, and the NULL becomes IS
    // NULL, as a comparison with = would match no row.
    list->AppendRowFilter(filter, "Osoby.Jmeno", kCapJmeno, "Jmeno", false, 0);
    // The number is written without quotes and with the two decimals asked for, so -1234.5 becomes
    // -1234.50.
    list->AppendRowFilter(filter, "Osoby.MzdaOsoby", kCapMzda, QString(), true, 2);
    // Without a caption nothing is added, so the expected filter ends with the third condition.
    list->AppendRowFilter(filter, "Osoby.MzdaOsoby", 0, QString(), true, 2);
    EXPECT_EQ(filter, "Osoby.Prijmeni = 'O''Brien' AND Jmeno IS NULL  AND Osoby.MzdaOsoby = -1234.50");
}

// The organisation key as a document (read from a map, the framework knowing no document table)
// and as a picture.
class CMarkedList : public CZyrListView
{
public:
    void DefineColumns() override
    {
        AddColumn("Osoby.Prijmeni", kCapPrijmeni, kColumnLeft, 150);
        AddColumn("Osoby.nOrg", kCapOrg, kColumnLeft, 200)->SetContent(EZyrColumnContent::DocumentText);
        AddColumn("Org.nOrg", kCapCeleJmeno, kColumnLeft, 60)->SetContent(EZyrColumnContent::Picture);
    }
    // The organisation's table has to be marked as used, because the picture column reads Org.nOrg
    // from it. The cast relies on the list being opened with a CRsFixOsoby.
    bool AcceptRecordset(CZyrRecordset* pSet) override
    {
        auto* osoby = static_cast<CRsFixOsoby*>(pSet);
        osoby->Initialize();
        osoby->m_pOrg->SetUsed();
        return true;
    }
    // Notes each key it is asked for, so the test can tell how often and in what order texts are
    // read. Only document 2 has a text.
    QString ReadDocumentText(long nDocKey) override
    {
        m_asked.push_back(nDocKey);
        return nDocKey == 2 ? QStringLiteral("Popis sboru") : QString();
    }
    std::vector<long> m_asked;
};

TEST_P(ZyrListViewTest, ADocumentColumnShowsTheDocumentsTextAndAPictureColumnKeepsItsKey)
{
    CreateFixture(0);
    // The last value is the organisation key. The three rows cover no key, a key with a text and a
    // key whose text is empty.
    Exec(
        "INSERT INTO Osoby VALUES (1, 'Bez', NULL, 1, 1.00, NULL, 'A', NULL), (2, 'Sbor', NULL, 1, 1.00, NULL, 'A', 2),"
        " (3, 'Urad', NULL, 1, 1.00, NULL, 'A', 1)");
    auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kListFrame);
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>());
    auto* list = new CMarkedList;
    ASSERT_TRUE(document->OpenListView(list, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
    ASSERT_EQ(list->GetRowCount(), 3);
    // The picture column shows the bare key, while the document column shows the text read for it.
    // For Urad, key 1 has no text, so its document cell is empty but its picture cell is not.
    const struct
    {
        const char* surname;
        const char* document;
        const char* picture;
    } rows[] = {{"Bez", "", ""}, {"Sbor", "Popis sboru", "2"}, {"Urad", "", "1"}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(rows[row].surname);
        EXPECT_EQ(list->GetCellText(row, 1), rows[row].surname);
        EXPECT_EQ(list->GetCellText(row, 2), rows[row].document);
        EXPECT_EQ(list->GetCellText(row, 3), rows[row].picture);
    }
    // Keys are asked for in row order and once each; the empty answer for key 1 does not lead to a
    // second request.
    EXPECT_EQ(list->m_asked, std::vector<long>({2, 1})) << "a row without a document asks for none";
    // Such columns can be shown but are offered neither for filtering nor for sorting, because
    // what the user sees is not the value the database compares.
    for (const char* name : {"Osoby.nOrg", "Org.nOrg"}) {
        SCOPED_TRACE(name);
        const CZyrListViewInsertCol* marked = list->FindDeclaration(name);
        ASSERT_NE(marked, nullptr);
        EXPECT_FALSE(marked->m_bOfferedForFilter);
        EXPECT_FALSE(marked->m_bOfferedForSort);
        EXPECT_TRUE(marked->m_bOfferedAsColumn);
    }
    EXPECT_TRUE(list->FindDeclaration("Osoby.nOrg")->IsDocumentText());
    EXPECT_TRUE(list->FindDeclaration("Org.nOrg")->IsPicture());
    EXPECT_TRUE(list->FindDeclaration("Osoby.Prijmeni")->m_bOfferedForSort);
}

// Formats the expected text with the number class itself, so the tests do not fix the decimal
// separator.
QString NumberShown(int decimals, const QString& plain)
{
    CZyrNumber number(decimals);
    number.SetText(plain);
    return number.Format(true);
}

// The decimals that the recordset gives its fields, by the names the result gives them, whatever
// type the database reports: a numeric column, a double expression (which SQLite hands back as
// text) and a text that is no number.
TEST_P(ZyrListViewTest, NumberCellsTakeTheDecimalsTheRecordsetGivesTheField)
{
    class CFactorList : public CZyrListView
    {
    public:
        void DefineColumns() override
        {
            AddColumn("Osoby.Prijmeni", kCapPrijmeni, kColumnLeft, 150);
            AddColumn("Osoby.UvazOsoby", kCapUvazek, kColumnRight, 100);
            // The same factor as the column before, read through an expression. UvazReal is the
            // name of the result column and the one the decimals are set by.
            AddExpressionColumn("CAST(Osoby.UvazOsoby AS DOUBLE PRECISION)", "UvazReal", kCapUvazek, kColumnRight, 100);
        }
    };
    CreateFixture(0);
    Exec("INSERT INTO Osoby VALUES (1, 'Novak', NULL, 1, 2.50, NULL, 'A', 1)");
    // The factor is 2.50 in each case. A field with no decimals set keeps two, 0 decimals round
    // 2.5 up to 3, and names match whatever their letter case. A second setting for the same field
    // replaces the first, so 3 and then 0 gives "3". Decimals on the surname change nothing,
    // because "Novak" is no number.
    const struct
    {
        const char* title;
        std::vector<std::pair<QString, int>> decimals;
        QStringList cells;
    } cases[] = {
        {"a double",
         {{"UvazReal", CZyrRecordset::kShownAsDouble}},
         {"Novak", NumberShown(2, "2.5"), FormatCurrencyText("2.5")}},
        {"whole numbers", {{"UvazOsoby", 0}, {"UvazReal", 0}}, {"Novak", "3", "3"}},
        {"named in other letters", {{"uvazreal", 1}}, {"Novak", NumberShown(2, "2.5"), NumberShown(1, "2.5")}},
        {"declared again", {{"UvazReal", 3}, {"UvazReal", 0}}, {"Novak", NumberShown(2, "2.5"), "3"}},
        {"a text that is no number",
         {{"Prijmeni", 2}, {"UvazOsoby", 1}, {"UvazReal", CZyrRecordset::kShownAsDouble}},
         {"Novak", NumberShown(1, "2.5"), FormatCurrencyText("2.5")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kListFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>());
        auto* list = new CFactorList;
        // The decimals have to be set before the recordset is moved into the view, which leaves
        // this pointer empty.
        auto rows = std::make_unique<CRsFixOsoby>(&ZyrDb());
        for (const auto& [name, decimals] : c.decimals)
            rows->SetFieldDecimals(name, decimals);
        ASSERT_TRUE(document->OpenListView(list, frame, std::move(rows)));
        ASSERT_EQ(list->GetRowCount(), 1);
        QStringList cells;
        // Starts at 1 because cell 0 is the key.
        for (int column = 1; column <= 3; ++column)
            cells << list->GetCellText(0, column);
        EXPECT_EQ(cells, c.cells);
        delete frame;
    }
}

TEST(ZyrListViewDeclarations, AnExpressionColumnFirstEntersTheKeyColumnOnce)
{
    class CExpressionList : public CZyrListView
    {
    public:
        void DefineColumns() override
        {
            // Comes first on purpose: the key column must still be entered in front, and only
            // once, when the first declaration is no field of a table.
            AddComputedColumn("varCeleJmeno", kCapCeleJmeno, kColumnLeft, 100);
            AddExpressionColumn("sum(Pol.Mno)", "MnoExpr", kCapMzda, kColumnRight, 80);
            AddColumn("Osoby.Prijmeni", kCapPrijmeni, kColumnLeft, 100);
            // Adds a field to the select only; it appears in neither the column names nor the
            // header.
            AddKeyColumn("Osoby.nOrg");
        }
    } list;
    // Composes the select from the declarations alone, with no recordset opened.
    list.PrepareSelect();
    EXPECT_EQ(list.GetSelectList(), "(sum(Pol.Mno)) AS MnoExpr,Osoby.Prijmeni,Osoby.nOrg");
    // The expression is listed by its own text, while the select gives it the alias MnoExpr.
    // Lookups by FindDeclaration therefore use the text.
    EXPECT_EQ(list.GetColumnNames(), QStringList({"IDENTITYCOL", "varCeleJmeno", "sum(Pol.Mno)", "Osoby.Prijmeni"}));
    const CZyrListViewInsertCol* sum = list.FindDeclaration("sum(Pol.Mno)");
    ASSERT_NE(sum, nullptr);
    // SQL does not allow an aggregate such as sum in a WHERE condition, so the column is not
    // offered for filtering.
    EXPECT_FALSE(sum->m_bOfferedForFilter);
    EXPECT_TRUE(list.FindDeclaration("Osoby.Prijmeni")->m_bOfferedForFilter);
    EXPECT_FALSE(list.FindDeclaration("varCeleJmeno")->m_bOfferedForSort);
}

// Runs the TEST_P cases of this suite; the test of the declarations above is a plain TEST and runs
// without a database.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
