/*
 * Exports lists and a table of fixed columns to a workbook and checks the cells, widths and
 * formats that come out. The recordsets bind table columns to members, and the lists and the table
 * define what is shown from them. The fixture creates the data, hooks the export up to the lists'
 * command and installs an opener that notes the path of the finished file instead of starting a
 * spreadsheet. A list test opens a frame, sends the export command and reads that file back; the
 * test of fixed columns calls Export directly and looks at the sheet in memory.
 */
#include "ExcelTestSupport.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/office/ZyrMsExcelTable.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/lists/ZyrClientListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>

namespace {
namespace ZYR_UNITY_ID {

// Caption ids carried by the columns. SetUp registers the text of each, and that text is expected
// in row 1 of the sheet, so a new id needs an entry there as well.
constexpr int kCapNaz = 9101;
constexpr int kCapKod = 9102;
constexpr int kCapPoc = 9103;
constexpr int kCapUvaz = 9104;
constexpr int kCapMzda = 9105;
constexpr int kCapDat = 9106;
constexpr int kCapJe = 9107;
constexpr int kCapWbs = 9108;
constexpr int kCapCena = 9109;
constexpr int kCapCelkem = 9110;
// A list column shown centred.
constexpr int kColumnCenter = 2;

// Rows of every type a list shows: text, code, integer, decimal, money, date, flag, outline number.
class CRsZkXls : public CZyrDynCreate<CRsZkXls>
{
public:
    explicit CRsZkXls(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("ZkXls"));
        // The order of these calls matters: the table is created from this recordset and the
        // INSERT statements name no columns, so their values follow it, key first.
        AddKeyColumn(QStringLiteral("nZkXls"), &m_nZkXls);
        AddColumn(QStringLiteral("NazZkXls"), &m_strNaz, 50);
        AddColumn(QStringLiteral("KodZkXls"), &m_strKod, 20);
        AddColumn(QStringLiteral("PocZkXls"), &m_nPoc);
        // Decimals are bound to strings, which keeps their digits free of binary rounding. The
        // last number is the count of decimal places.
        AddNumericColumn(QStringLiteral("UvazZkXls"), &m_strUvaz, 10, 2);
        AddNumericColumn(QStringLiteral("MzdaZkXls"), &m_strMzda, 19, 4);
        AddColumn(QStringLiteral("DatZkXls"), &m_datDat);
        AddColumn(QStringLiteral("JeZkXls"), &m_strJe, 1);
        AddColumn(QStringLiteral("WbsZkXls"), &m_strWbs, 50);
    }

    long m_nZkXls = 0;
    QString m_strNaz;
    QString m_strKod;
    long m_nPoc = 0;
    QString m_strUvaz;
    QString m_strMzda;
    CZyrDateTime m_datDat;
    QString m_strJe;
    QString m_strWbs;
};

// The list at 125 %: its declared widths show a quarter wider.
class CZkXlsList : public CZyrClientListView
{
public:
    // The order gives the sheet's columns A to H, which the tests address by letter.
    void DefineColumns() override
    {
        AddColumn("ZkXls.NazZkXls", kCapNaz, kColumnLeft, 80);
        AddColumn("ZkXls.KodZkXls", kCapKod, kColumnLeft, 80);
        AddColumn("ZkXls.PocZkXls", kCapPoc, kColumnRight, 80);
        // The last argument makes the column a running total: the stored 1.5, NULL and 2 come out
        // as 1.5, 1.5 and 3.5.
        AddColumn("ZkXls.UvazZkXls", kCapUvaz, kColumnRight, 80, false, false, true);
        AddColumn("ZkXls.MzdaZkXls", kCapMzda, kColumnRight, 80);
        AddColumn("ZkXls.DatZkXls", kCapDat, kColumnCenter, 80);
        AddColumn("ZkXls.JeZkXls", kCapJe, kColumnCenter, 40);
        AddColumn("ZkXls.WbsZkXls", kCapWbs, kColumnLeft, 80);
    }
    bool AcceptRecordset(CZyrRecordset* pSet) override
    {
        pSet->Initialize();
        return true;
    }

protected:
    // Reports 120 dots per inch, and 120 / 96 is the 125 % the tests count on whatever the real
    // screen is. A declared width of 80 thus becomes 100 pixels. Other metrics come from the base
    // class.
    int metric(PaintDeviceMetric metric) const override
    {
        return metric == PdmDpiY || metric == PdmDpiX ? 120 : CZyrClientListView::metric(metric);
    }
};

// An exchange-style table of fixed columns on a recordset of its own: the name is mandatory, the
// share a running total, the outline number shown short.
class CZkXlsTable : public CZyrMsExcelTable
{
public:
    // With columns set to false DefineColumns adds nothing, which gives the table without columns
    // that one test needs.
    CZkXlsTable(CZyrMsExcel* owner, CZyrDatabase* database, bool columns)
        : CZyrMsExcelTable(owner), m_pDatabase(database), m_bColumns(columns)
    {
    }
    void DefineColumns() override
    {
        if (!m_bColumns)
            return;
        // The closing true makes the column mandatory, which the export shows by a red header; the
        // other columns pass false.
        AddColumn(
            std::make_unique<CZyrMsExcelColumn>(QStringLiteral("ZkXls.NazZkXls"), kCapNaz, 100, kZyrAlignLeft, true));
        // The running total is not a constructor argument here, so it is switched on through the
        // pointer AddColumn returns.
        AddColumn(
            std::make_unique<CZyrMsExcelColumn>(QStringLiteral("ZkXls.UvazZkXls"), kCapUvaz, 60, kZyrAlignRight, false))
            ->m_bRunningTotal = true;
        // This column type leaves out the first level of an outline number and the leading zeros
        // of the others.
        AddColumn(std::make_unique<CZyrMsExcelColumnHierar>(QStringLiteral("ZkXls.WbsZkXls"), kCapWbs, 60,
                                                            kZyrAlignLeft, false));
        AddColumn(
            std::make_unique<CZyrMsExcelColumn>(QStringLiteral("ZkXls.DatZkXls"), kCapDat, 60, kZyrAlignLeft, false));
    }
    void PrepareRecordset() override
    {
        // m_pRecordset merely points to the object m_pOwnRecordset owns, so the two must be set
        // together, or the table would read a recordset already destroyed.
        m_pOwnRecordset = std::make_unique<CRsZkXls>(m_pDatabase);
        m_pOwnRecordset->Initialize();
        m_pRecordset = m_pOwnRecordset.get();
    }

private:
    // Borrowed: the database must outlive the table.
    CZyrDatabase* m_pDatabase;
    bool m_bColumns;
};

// Prices of nine places and a quantity of five, with the rounded total the list computes from them.
class CRsZkCeny : public CZyrDynCreate<CRsZkCeny>
{
public:
    explicit CRsZkCeny(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("ZkCeny"));
        AddKeyColumn(QStringLiteral("nZkCeny"), &m_nZkCeny);
        // Quantity before price: the INSERT statements of the test rely on this order, so (1, 3,
        // 12.3456) is three pieces at 12.3456.
        AddNumericColumn(QStringLiteral("MnoZkCeny"), &m_strMno, 15, 5);
        AddNumericColumn(QStringLiteral("CenZkCeny"), &m_strCen, 19, 9);
    }

    long m_nZkCeny = 0;
    QString m_strMno;
    QString m_strCen;
};

class CZkCenyList : public CZyrClientListView
{
public:
    void DefineColumns() override
    {
        AddColumn("ZkCeny.MnoZkCeny", kCapPoc, kColumnRight, 80);
        AddColumn("ZkCeny.CenZkCeny", kCapCena, kColumnRight, 80);
        // The total is computed by the database and belongs to no member of the recordset. For
        // three pieces at 12.3456 it is 37.0368, rounded to 37.04.
        AddExpressionColumn(QStringLiteral("round(CenZkCeny * MnoZkCeny, 2)"), QStringLiteral("CenCelk"), kCapCelkem,
                            kColumnRight, 80);
    }
    bool AcceptRecordset(CZyrRecordset* pSet) override
    {
        pSet->Initialize();
        return true;
    }
};

// Keeps one open frame and the paths of the exported files for a test, and undoes the process-wide
// hook and opener afterwards.
class ZyrMsExcelListTest : public UiDatabaseTest
{
protected:
    void SetUp() override
    {
        UiDatabaseTest::SetUp();
        // The base class may have skipped or failed the test, and a return from its SetUp does not
        // end this one. Going on would run SQL without a usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The static variable registers the captions once for the whole process, although SetUp
        // runs for every test. The comma operator is there to give it a value to hold.
        [[maybe_unused]] static const bool captions = (ZyrAddStrings({{kCapNaz, QStringLiteral("Název")},
                                                                      {kCapKod, QStringLiteral("Kód")},
                                                                      {kCapPoc, QStringLiteral("Počet")},
                                                                      {kCapUvaz, QStringLiteral("Úvazek")},
                                                                      {kCapMzda, QStringLiteral("Mzda")},
                                                                      {kCapDat, QStringLiteral("Datum")},
                                                                      {kCapJe, QStringLiteral("Aktivní")},
                                                                      {kCapWbs, QStringLiteral("Číslo")},
                                                                      {kCapCena, QStringLiteral("Cena")},
                                                                      {kCapCelkem, QStringLiteral("Cena celkem")}}),
                                                       true);
        // Serves as a description of the table: its columns become the CREATE TABLE statement in
        // the dialect of the tested database.
        CRsZkXls rows(&ZyrDb());
        ZyrDb().ExecuteSQL(
            CreateTableStatement(rows, IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql));
        // The values are chosen for what a spreadsheet might spoil: 007 could lose its zeros, the
        // date has a time of day, and the outline number has padded levels.
        Exec(QStringLiteral("INSERT INTO ZkXls VALUES (1, 'Novák', '007', 42, 1.5, 1234.5, "
                            "{ts '2024-03-12 10:15:00'}, 'A', '0001.0002.0010')"));
        // The code looks like a formula, and the share, the pay and the date are NULL, so this row
        // shows how empty values are exported.
        Exec(QStringLiteral("INSERT INTO ZkXls VALUES (2, 'Dvořák', '=A1', 7, NULL, NULL, NULL, 'N', '1.00.3')"));
        Exec(QStringLiteral("INSERT INTO ZkXls VALUES (3, 'Černý', 'X-1', 0, 2, -10, "
                            "{ts '2000-01-01 00:00:00'}, 'A', '0001')"));
        // The lists know the export through this hook alone, so it has to be set before a test
        // sends the command.
        CZyrClientListView::SetExcelExportHook(CZyrMsExcelTable::ExportList);
        // Returning true tells the program that the file was opened, so it has no reason to report
        // a failure.
        CZyrMsExcel::SetDefaultOpener([this](const QString& path) {
            m_opened << path;
            return true;
        });
    }
    void TearDown() override
    {
        CZyrClientListView::SetExcelExportHook({});
        // The opener captures this fixture, so it must be replaced before the fixture is gone.
        CZyrMsExcel::SetDefaultOpener({});
        for (const QString& path : m_opened)
            QFile::remove(path);
        // The frame holds a list that reads from the database, so it goes before the base class
        // cleans up. If the test has already deleted it, the pointer is null and delete does
        // nothing.
        delete m_pFrame.data();
        UiDatabaseTest::TearDown();
    }

    // Opens the list in a new frame over the rows of ZkXls. m_pFrame remembers one frame, so a
    // test that calls this again must first delete the previous one.
    CZkXlsList* OpenZkXlsList(long batchRows = 500)
    {
        m_pFrame = new CZyrFrameWnd(CZyrFrameWnd::kListFrame);
        CZyrDocument* document = m_pFrame->AdoptDocument(std::make_unique<CZyrDocument>());
        auto* list = new CZkXlsList;
        // Has to precede OpenListView, which does the first fetch; a small batch leaves rows
        // unread for the export to find.
        list->SetBatchSize(batchRows);
        m_pFrame->resize(900, 400);
        m_pFrame->show();
        EXPECT_TRUE(document->OpenListView(list, m_pFrame, std::make_unique<CRsZkXls>(&ZyrDb())));
        // Lets the pending events of showing and filling the list run, so that row counts and
        // widths can be checked at once.
        QApplication::processEvents();
        return list;
    }

    // The one workbook the export handed over, read back.
    void ReadHandedOver(CZyrWorkbook& book)
    {
        // Exactly one path is expected, so a test that exports twice clears m_opened in between.
        // The workbook is filled through a parameter because ASSERT macros need a function
        // returning void.
        ASSERT_EQ(m_opened.size(), 1);
        ASSERT_TRUE(CZyrWorkbookXlsx::Read(m_opened[0], book));
        ASSERT_FALSE(book.m_sheets.empty());
    }

    // Turns null by itself when the frame is deleted, so a test may delete it early.
    QPointer<CZyrFrameWnd> m_pFrame;
    QStringList m_opened;
};

TEST_P(ZyrMsExcelListTest, TheListGoesToTheFirstSheetWithItsCaptionsWidthsAlignmentsAndTypedCells)
{
    CZkXlsList* list = OpenZkXlsList();
    // The widths below are worked out from this scale, so the test stops here if it does not hold.
    ASSERT_EQ(list->GetResolutionPercent(), 125);
    ASSERT_EQ(list->GetRowCount(), 3);
    ASSERT_EQ(list->horizontalHeader()->sectionSize(0), 100);
    ASSERT_TRUE(list->IsCommandEnabled(kCmdExportExcel));
    ZyrSendCommand(list, kCmdExportExcel);
    EXPECT_TRUE(list->GetRecordset()->IsEOF()) << "the list's recordset is left at its end";

    CZyrWorkbook book;
    ReadHandedOver(book);
    ASSERT_EQ(book.m_sheets.size(), 3u);
    const CZyrWorksheet& sheet = *book.m_sheets[0];
    EXPECT_EQ(sheet.m_strName, QStringLiteral("List1"));
    QStringList captions;
    // All eight captions must be bold, wrapped and vertically centred, and without a fill, since a
    // list marks no column as mandatory.
    for (const char* cell : {"A1", "B1", "C1", "D1", "E1", "F1", "G1", "H1"}) {
        const CZyrCell caption = CellOf(sheet, QString::fromLatin1(cell));
        captions << caption.text;
        EXPECT_EQ(caption.format.bold, true) << cell;
        EXPECT_EQ(caption.format.wrap, true) << cell;
        EXPECT_EQ(caption.format.vertical, kZyrAlignCenter) << cell;
        EXPECT_FALSE(caption.format.fill) << cell;
    }
    EXPECT_EQ(captions, QStringList({"Název", "Kód", "Počet", "Úvazek", "Mzda", "Datum", "Aktivní", "Číslo"}));
    // The 100 pixels shown are first taken back to 80 at 100 %, then divided by 6.5 to give about
    // 12.31 width units. The sheet therefore does not depend on the scale of the screen.
    EXPECT_NEAR(sheet.m_columnWidths.at(1), 80 / 6.5, 1e-5) << "a 100-pixel column at 125 %";
    EXPECT_NEAR(sheet.m_columnWidths.at(7), 40 / 6.5, 1e-5);
    // Columns are numbered from 1 here: 1 is the left-aligned name, 3 the right-aligned count, 6
    // the centred date.
    EXPECT_EQ(sheet.m_columnFormats.at(1).horizontal, kZyrAlignLeft);
    EXPECT_EQ(sheet.m_columnFormats.at(3).horizontal, kZyrAlignRight);
    EXPECT_EQ(sheet.m_columnFormats.at(6).horizontal, kZyrAlignCenter);

    // Must stay text; as a number it would read 7.
    const CZyrCell code = CellOf(sheet, QStringLiteral("B2"));
    EXPECT_EQ(code.kind, EZyrCellKind::Text);
    EXPECT_EQ(code.text, QStringLiteral("007"));
    // A stored text that begins with an equals sign must not turn into a formula.
    EXPECT_EQ(CellOf(sheet, QStringLiteral("B3")).kind, EZyrCellKind::Text);
    EXPECT_EQ(CellOf(sheet, QStringLiteral("B3")).text, QStringLiteral("=A1"));
    const CZyrCell count = CellOf(sheet, QStringLiteral("C2"));
    EXPECT_EQ(count.kind, EZyrCellKind::Number);
    EXPECT_EQ(count.number, 42);
    EXPECT_EQ(count.format.horizontal, kZyrAlignRight);
    // The second row has no share, so it repeats the total before it instead of leaving the cell
    // empty: 1.5, then 1.5, then 1.5 + 2.
    const double totals[] = {1.5, 1.5, 3.5};
    for (int row = 0; row < 3; ++row) {
        const CZyrCell total = CellOf(sheet, QStringLiteral("D%1").arg(row + 2));
        EXPECT_EQ(total.kind, EZyrCellKind::Number) << row;
        EXPECT_EQ(total.number, totals[row]) << row;
    }
    // The value is kept as a plain number, and the grouping and two places are left to the cell's
    // format.
    const CZyrCell money = CellOf(sheet, QStringLiteral("E2"));
    EXPECT_EQ(money.kind, EZyrCellKind::Number);
    EXPECT_EQ(money.number, 1234.5);
    EXPECT_EQ(money.format.numberFormat, QStringLiteral("#,##0.00"));
    EXPECT_EQ(CellOf(sheet, QStringLiteral("E4")).number, -10);
    // A date is written as a formula together with its result, so a reader that does not calculate
    // still gets a value. 45363 is the day number of 12 March 2024; the stored time 10:15 is not
    // part of it.
    const CZyrCell date = CellOf(sheet, QStringLiteral("F2"));
    EXPECT_EQ(date.kind, EZyrCellKind::Formula);
    EXPECT_EQ(date.text, QStringLiteral("DATEVALUE(\"12.3.2024\")"));
    EXPECT_TRUE(date.bHasResult);
    EXPECT_EQ(date.number, 45363);
    EXPECT_EQ(date.format.numberFormat, QStringLiteral("dd.mm.yyyy"));
    const CZyrCell noDate = CellOf(sheet, QStringLiteral("F3"));
    EXPECT_EQ(noDate.kind, EZyrCellKind::Empty) << "an empty date leaves the cell untouched";
    EXPECT_FALSE(noDate.format.numberFormat);
    EXPECT_EQ(CellOf(sheet, QStringLiteral("G2")).text, QStringLiteral("A"));
    // A flag that is off shows nothing in the list, and so in the sheet: its cell stays blank.
    EXPECT_EQ(CellOf(sheet, QStringLiteral("G3")).kind, EZyrCellKind::Empty);
    EXPECT_EQ(CellOf(sheet, QStringLiteral("H2")).text, QStringLiteral("0001.0002.0010"));
    EXPECT_FALSE(sheet.Find(5, 1)) << "three rows, from row 2";

    // The checks up to here read the file with the program's own reader; the rest lets the office
    // suite open it.
    SKIP_WITHOUT_OFFICE_SUITE();
    QTemporaryDir folder;
    const QMap<QString, QStringList> csv = SheetsAsCsv(m_opened[0], folder.path());
    // The texts are as the suite shows them: the date formula comes out as 12.03.2024, and
    // 1,234.50 is quoted because its grouping comma would split the field.
    EXPECT_EQ(csv.value(QStringLiteral("List1")),
              QStringList({QStringLiteral("Název,Kód,Počet,Úvazek,Mzda,Datum,Aktivní,Číslo"),
                           QStringLiteral("Novák,007,42,1.5,\"1,234.50\",12.03.2024,A,0001.0002.0010"),
                           QStringLiteral("Dvořák,=A1,7,1.5,,,,1.00.3"),
                           QStringLiteral("Černý,X-1,0,3.5,-10.00,01.01.2000,A,0001")}))
        << csv.keys().join(u',').toStdString();
    EXPECT_EQ(csv.value(QStringLiteral("List2")).join(QString()), QString());
    RenderPages(ToPdf(ReadAll(m_opened[0]), QStringLiteral("xlsx")), QStringLiteral("ZyrMsExcelList"));
}

// Numbers of many places and a computed total go into the sheet as numbers, each as the list shows it: no text of a
// decimal comma, no digits a binary fraction adds.
TEST_P(ZyrMsExcelListTest, PreciseAndComputedNumbersAreNumbersOfTheListsPlaces)
{
    // As in SetUp, the recordset supplies the definition of the table it will later read.
    CRsZkCeny prices(&ZyrDb());
    ZyrDb().ExecuteSQL(CreateTableStatement(prices, IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql));
    Exec(QStringLiteral("INSERT INTO ZkCeny VALUES (1, 3, 12.3456)"));
    Exec(QStringLiteral("INSERT INTO ZkCeny VALUES (2, 2.5, 0.1)"));
    Exec(QStringLiteral("INSERT INTO ZkCeny VALUES (3, 1000, 1234.123456789)"));
    // A price computed in binary fractions, as a division stores it in the embedded file.
    Exec(QStringLiteral("INSERT INTO ZkCeny VALUES (4, 1, 12.3456 * 3 / 3.0000000001 * 1.0000000000333333)"));
    m_pFrame = new CZyrFrameWnd(CZyrFrameWnd::kListFrame);
    CZyrDocument* document = m_pFrame->AdoptDocument(std::make_unique<CZyrDocument>());
    auto* list = new CZkCenyList;
    m_pFrame->resize(600, 300);
    m_pFrame->show();
    ASSERT_TRUE(document->OpenListView(list, m_pFrame, std::make_unique<CRsZkCeny>(&ZyrDb())));
    QApplication::processEvents();
    ASSERT_EQ(list->GetRowCount(), 4);
    ZyrSendCommand(list, kCmdExportExcel);
    CZyrWorkbook book;
    ReadHandedOver(book);
    const CZyrWorksheet& sheet = *book.m_sheets[0];
    const struct
    {
        // Sheet columns A, B and C are quantity, price and total. Row 3 gives 2.5 * 0.1 = 0.25,
        // row 4 gives 1234123.456789 rounded to 1234123.46.
        const char* cell;
        double number;
    } cells[] = {
        {"A2", 3},   {"B2", 12.3456}, {"C2", 37.04},          {"A3", 2.5},
        {"B3", 0.1}, {"C3", 0.25},    {"B4", 1234.123456789}, {"C4", 1234123.46},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.cell);
        const CZyrCell cell = CellOf(sheet, QString::fromLatin1(c.cell));
        EXPECT_EQ(cell.kind, EZyrCellKind::Number) << cell.text.toStdString();
        // Compared exactly, not within a tolerance: one extra binary digit, such as 0.1 arriving
        // as 0.10000000000000002, has to fail.
        EXPECT_EQ(cell.number, c.number) << cell.text.toStdString();
    }
}

TEST_P(ZyrMsExcelListTest, TwoSelectedRowsAloneAreExportedOnConsecutiveRows)
{
    // More rows than the list fetches at first: the export walks the recordset beyond them.
    QStringList more;
    // Adds sixty rows, which with the three of SetUp makes 63. A single arg() call fills all three
    // %1 in the text.
    for (int key = 10; key < 70; ++key)
        more << QStringLiteral("(%1, 'Řádek %1', NULL, %1, NULL, NULL, NULL, 'A', NULL)").arg(key);
    Exec(QStringLiteral("INSERT INTO ZkXls VALUES ") + more.join(u','));
    CZkXlsList* list = OpenZkXlsList(5);
    // Confirms that the list has not fetched everything yet; otherwise the export would not have
    // to read further.
    ASSERT_LT(list->GetRowCount(), 63);
    // A freshly opened list has one row selected. The export must not take that for a choice of
    // rows.
    ASSERT_EQ(list->GetSelectedCount(), 1);
    ZyrSendCommand(list, kCmdExportExcel);
    CZyrWorkbook one;
    ReadHandedOver(one);
    EXPECT_EQ(CellOf(*one.m_sheets[0], QStringLiteral("A4")).text, QStringLiteral("Černý"))
        << "one selected row exports every row";
    // The captions take row 1, so the 63rd and last record, key 69, stands in row 64.
    EXPECT_EQ(CellOf(*one.m_sheets[0], QStringLiteral("A64")).text, QStringLiteral("Řádek 69"));
    EXPECT_EQ(list->GetRowCount(), 63) << "the list keeps every row the export read";

    m_opened.clear();
    // Index 2 is the third record. Select without clearing adds it to the first row, already
    // selected, and leaves the second out between them.
    list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(list->GetSelectedCount(), 2);
    ZyrSendCommand(list, kCmdExportExcel);
    CZyrWorkbook book;
    ReadHandedOver(book);
    const CZyrWorksheet& sheet = *book.m_sheets[0];
    EXPECT_EQ(CellOf(sheet, QStringLiteral("A2")).text, QStringLiteral("Novák"));
    // The third record moves up to sheet row 3, right below the first, with no gap for the row not
    // selected.
    EXPECT_EQ(CellOf(sheet, QStringLiteral("A3")).text, QStringLiteral("Černý"));
    EXPECT_FALSE(sheet.Find(4, 1));
    // The running total adds the exported rows only.
    EXPECT_EQ(CellOf(sheet, QStringLiteral("D3")).number, 3.5);
}

// A row that a form saved after the list opened stands in the list (the form's save puts it there alone): the
// workbook holds the rows the list shows, in its order, whether the list opened with rows or empty.
TEST_P(ZyrMsExcelListTest, TheWorkbookHoldsTheRowsAFormAddedAfterTheListOpened)
{
    for (const bool emptyAtOpen : {false, true}) {
        SCOPED_TRACE(emptyAtOpen ? "empty at open" : "three rows at open");
        // SetUp's three rows are used by the first pass, so they are deleted only for the second.
        if (emptyAtOpen)
            Exec(QStringLiteral("DELETE FROM ZkXls"));
        CZkXlsList* list = OpenZkXlsList();
        // Written straight to the database, so the open list knows nothing of the row until it is
        // told its key.
        Exec(QStringLiteral("INSERT INTO ZkXls VALUES (4, 'Adámek', 'N-4', 4, NULL, NULL, NULL, 'A', NULL)"));
        // The key has to be set first: RefreshSelectedRow then brings in that one record without
        // reloading the list.
        list->SetKeyToSelect(4);
        list->RefreshSelectedRow();
        ASSERT_EQ(list->GetRowCount(), emptyAtOpen ? 1 : 4);
        m_opened.clear();
        ZyrSendCommand(list, kCmdExportExcel);
        CZyrWorkbook book;
        ReadHandedOver(book);
        const CZyrWorksheet& sheet = *book.m_sheets[0];
        QStringList shown;
        QStringList exported;
        for (int row = 0; row < list->GetRowCount(); ++row) {
            // The list counts rows from 0 and columns from 1, so cell (0, 1) is compared with A2
            // and (0, 2) with B2.
            shown << list->GetCellText(row, 1) + u'|' + list->GetCellText(row, 2);
            exported << CellOf(sheet, QStringLiteral("A%1").arg(row + 2)).text + u'|' +
                            CellOf(sheet, QStringLiteral("B%1").arg(row + 2)).text;
        }
        EXPECT_TRUE(shown.contains(QStringLiteral("Adámek|N-4"))) << shown.join(u',').toStdString();
        EXPECT_EQ(exported, shown);
        EXPECT_FALSE(sheet.Find(list->GetRowCount() + 2, 1)) << "no row beyond those shown";
        // Closes the list before its row is deleted and leaves m_pFrame free for the next pass.
        delete m_pFrame.data();
        Exec(QStringLiteral("DELETE FROM ZkXls WHERE nZkXls = 4"));
    }
}

TEST_P(ZyrMsExcelListTest, ATableOfItsOwnColumnsMarksMandatoryHeadersAndShortensOutlineNumbers)
{
    {
        // Declared before the table, which holds a pointer to test.excel, so it is destroyed after
        // it.
        COfficeTestExcel test;
        CZkXlsTable table(&test.excel, &ZyrDb(), true);
        ASSERT_TRUE(table.Export());
        EXPECT_EQ(table.GetExportedRows(), 3);
        // The sheet is examined in memory; no file is handed over or read back here.
        const CZyrWorksheet& sheet = *table.GetWorksheet().Model();
        EXPECT_EQ(CellOf(sheet, QStringLiteral("A1")).text, QStringLiteral("Název"));
        EXPECT_EQ(CellOf(sheet, QStringLiteral("A1")).format.fill, 0xFF0000u) << "the mandatory header is red";
        EXPECT_FALSE(CellOf(sheet, QStringLiteral("B1")).format.fill);
        const double totals[] = {1.5, 1.5, 3.5};
        // 0001.0002.0010 loses its first level and the padding and becomes 2.10. In 1.00.3 the
        // middle level is all zeros and leaves nothing but its dot, giving .3. The single level
        // 0001 leaves an empty text, but still a text cell.
        const char* outlines[] = {"2.10", ".3", ""};
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(CellOf(sheet, QStringLiteral("B%1").arg(row + 2)).number, totals[row]) << row;
            const CZyrCell outline = CellOf(sheet, QStringLiteral("C%1").arg(row + 2));
            EXPECT_EQ(outline.kind, EZyrCellKind::Text) << row;
            EXPECT_EQ(outline.text, QString::fromLatin1(outlines[row])) << row;
        }
        // The declared width of 100 is divided by 6.5 directly, about 15.38; no list is involved,
        // so no screen scale has to be taken out.
        EXPECT_NEAR(sheet.m_columnWidths.at(1), 100 / 6.5, 1e-5);
        // Without typed dates a date goes in as the text shown.
        EXPECT_EQ(CellOf(sheet, QStringLiteral("D2")).kind, EZyrCellKind::Text);
        EXPECT_FALSE(CellOf(sheet, QStringLiteral("D2")).text.isEmpty());
        EXPECT_FALSE(CellOf(sheet, QStringLiteral("D2")).format.numberFormat);
    }
    {
        COfficeTestExcel test;
        CZkXlsTable table(&test.excel, &ZyrDb(), false);
        EXPECT_TRUE(table.Export()) << "a table without columns writes nothing and succeeds";
        EXPECT_TRUE(table.GetWorksheet().Model()->m_cells.empty());
    }
}

// Runs the tests above on the configured databases, so the SQL they contain must suit both
// dialects SetUp chooses between, SQLite and PostgreSQL.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrMsExcelListTest);

} // namespace ZYR_UNITY_ID
} // namespace
