/*
 * Checks the spreadsheet layer from single cell entries up to whole workbooks. The first group of
 * tests feeds tables of inputs to the parsing and formatting helpers: cell entries, number
 * formats, column letters, outline numbers and file names. The second group drives the
 * automation-style handles in the order a caller would: start, add a workbook, fill ranges, save,
 * quit. Handles are checked against the workbook model behind them, and saved files are read back
 * from disk, so the writer and the reader are tested together. Most helpers are compared with
 * literal results, so a change in spelling rules shows up as a failing row.
 */
#include "ExcelTestSupport.h"
#include "framework/office/ZyrMsExcelTable.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/values/UserLocale.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
namespace ZYR_UNITY_ID {

// The leading character decides first: an apostrophe forces text and is dropped, an equals sign
// makes a formula and is dropped too. Anything else is a number if it reads as one, otherwise
// text. SUM(A1) without the equals sign is therefore plain text.
TEST(ZyrMsExcelCells, AnEntryBecomesEmptyTextNumberOrFormulaAsTyped)
{
    struct Case
    {
        const char* entry;
        EZyrCellKind kind;
        const char* text;
        double number;
        // Separates a formula whose value was worked out on entry from one without a result.
        // number is 0 in the second case, so the number alone could not tell a missing result from
        // a real zero.
        bool bHasResult;
    };
    // Both a point and a comma serve as the decimal sign, and a space may group thousands: "1
    // 234,50" is 1234.5, but "12 34" has a group of two digits and stays text. A lone apostrophe
    // gives a Text cell with no characters, not an Empty one. Dates count in days, so 12 March
    // 2024 is 45363, and 10:15 adds 615 / 1440 of a day to 45352. The 31st of February keeps its
    // formula but gets no result.
    const Case cases[] = {
        {.entry = "", .kind = EZyrCellKind::Empty, .text = "", .number = 0, .bHasResult = false},
        {.entry = "'007", .kind = EZyrCellKind::Text, .text = "007", .number = 0, .bHasResult = false},
        {.entry = "'=A1", .kind = EZyrCellKind::Text, .text = "=A1", .number = 0, .bHasResult = false},
        {.entry = "'", .kind = EZyrCellKind::Text, .text = "", .number = 0, .bHasResult = false},
        {.entry = "=A1", .kind = EZyrCellKind::Formula, .text = "A1", .number = 0, .bHasResult = false},
        {.entry = "42", .kind = EZyrCellKind::Number, .text = "", .number = 42, .bHasResult = false},
        {.entry = "-1.5", .kind = EZyrCellKind::Number, .text = "", .number = -1.5, .bHasResult = false},
        {.entry = "12,50", .kind = EZyrCellKind::Number, .text = "", .number = 12.5, .bHasResult = false},
        {.entry = "1 234,50", .kind = EZyrCellKind::Number, .text = "", .number = 1234.5, .bHasResult = false},
        {.entry = "Novák", .kind = EZyrCellKind::Text, .text = "Novák", .number = 0, .bHasResult = false},
        {.entry = "1.2.3", .kind = EZyrCellKind::Text, .text = "1.2.3", .number = 0, .bHasResult = false},
        {.entry = "12 34", .kind = EZyrCellKind::Text, .text = "12 34", .number = 0, .bHasResult = false},
        {.entry = "SUM(A1)", .kind = EZyrCellKind::Text, .text = "SUM(A1)", .number = 0, .bHasResult = false},
        {.entry = "=DATEVALUE(\"12.03.2024\")",
         .kind = EZyrCellKind::Formula,
         .text = "DATEVALUE(\"12.03.2024\")",
         .number = 45363,
         .bHasResult = true},
        {.entry = "=DATEVALUE(\"1.3.2024 10:15:00\")+TIMEVALUE(\"1.3.2024 10:15:00\")",
         .kind = EZyrCellKind::Formula,
         .text = "DATEVALUE(\"1.3.2024 10:15:00\")+TIMEVALUE(\"1.3.2024 10:15:00\")",
         .number = 45352 + (10 * 60 + 15) / 1440.0,
         .bHasResult = true},
        {.entry = "=TIMEVALUE(\"18:00:00\")",
         .kind = EZyrCellKind::Formula,
         .text = "TIMEVALUE(\"18:00:00\")",
         .number = 0.75,
         .bHasResult = true},
        {.entry = "=DATEVALUE(\"31.02.2024\")",
         .kind = EZyrCellKind::Formula,
         .text = "DATEVALUE(\"31.02.2024\")",
         .number = 0,
         .bHasResult = false},
    };
    CZyrWorksheet sheet(QStringLiteral("List1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Every case first overwrites the same cell with an old text, so an entry that failed to
        // clear the previous kind, text or result would be noticed. This matters most for the
        // empty entry, which must leave an Empty cell behind.
        sheet.Enter(1, 1, QStringLiteral("stará hodnota"));
        sheet.Enter(1, 1, QString::fromUtf8(c.entry));
        const CZyrCell cell = CellOf(sheet, QStringLiteral("A1"));
        EXPECT_EQ(cell.kind, c.kind);
        EXPECT_EQ(cell.text, QString::fromUtf8(c.text));
        // The tolerance is for fractions of a day such as 615 / 1440, which have no exact binary
        // form.
        EXPECT_NEAR(cell.number, c.number, 1e-9);
        EXPECT_EQ(cell.bHasResult, c.bHasResult);
    }
}

TEST(ZyrMsExcelCells, TheProgramsFormatSpellingsBecomeTheFilesCodes)
{
    // "rrrr" stands for the year and becomes "yyyy". In number formats the grouping space, plain
    // or no-break, becomes a comma and the decimal comma becomes a point. A code already in the
    // file's spelling must come through unchanged: swapping its separators a second time would
    // turn "#,##0.00" into a different format.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("dd.mm.rrrr"), QStringLiteral("dd.mm.yyyy")},
        {QStringLiteral("dd.mm.rrrr h:mm:ss"), QStringLiteral("dd.mm.yyyy h:mm:ss")},
        {QStringLiteral("h:mm:ss"), QStringLiteral("h:mm:ss")},
        {QStringLiteral("# ##0,00"), QStringLiteral("#,##0.00")},
        {QStringLiteral("#\u00A0##0,00"), QStringLiteral("#,##0.00")},
        {QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00")},
        {CZyrMsExcelTable::LocaleMoneyFormat(), QStringLiteral("#,##0.00")},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(CZyrExcelRange::InvariantFormat(code), expected) << code.toStdString();
    // Index 3 is pure red as 0xRRGGBB. Index 0 has no colour, which is an empty result and not
    // black.
    EXPECT_EQ(CZyrExcelRange::PaletteColor(3), 0xFF0000u);
    EXPECT_FALSE(CZyrExcelRange::PaletteColor(0));
}

// Column letters have no digit for zero, so Z (26) is followed by AA (27), and ZZ is 26 * 26 + 26
// = 702. The pairs sit on both sides of each such step, where an off-by-one in the carry would
// show.
TEST(ZyrMsExcelCells, ColumnLettersAreBijectiveBase26AndRangesParse)
{
    const std::pair<int, QString> letters[] = {
        {1, QStringLiteral("A")},     {26, QStringLiteral("Z")},  {27, QStringLiteral("AA")},
        {52, QStringLiteral("AZ")},   {53, QStringLiteral("BA")}, {702, QStringLiteral("ZZ")},
        {703, QStringLiteral("AAA")},
    };
    for (const auto& [column, expected] : letters) {
        EXPECT_EQ(CZyrMsExcelTable::ColumnLetter(column), expected) << column;
        // The row 7 only completes the address; the letters must lead back to the column number
        // they came from.
        const std::optional<CZyrCellRange> back = ZyrParseRange(expected + QStringLiteral("7"));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->firstColumn, column);
    }
    // Corners may be given in any order. B2:A1 is sorted into first row and column 1, last row and
    // column 2, so code that loops from first to last can rely on that order.
    const std::optional<CZyrCellRange> block = ZyrParseRange(QStringLiteral("B2:A1"));
    ASSERT_TRUE(block);
    EXPECT_EQ(std::tie(block->firstRow, block->firstColumn, block->lastRow, block->lastColumn),
              std::make_tuple(1, 1, 2, 2));
    EXPECT_TRUE(ZyrParseRange(QStringLiteral("1:1"))->bWholeRows);
    EXPECT_TRUE(ZyrParseRange(QStringLiteral("C:C"))->bWholeColumns);
    // Outer spaces, dollar signs and lower case are accepted and leave no trace in the result.
    const std::optional<CZyrCellRange> fixed = ZyrParseRange(QStringLiteral(" $b$3:c$5 "));
    ASSERT_TRUE(fixed);
    EXPECT_EQ(std::tie(fixed->firstRow, fixed->firstColumn, fixed->lastRow, fixed->lastColumn),
              std::make_tuple(3, 2, 5, 3));
    // A lone "1" or "A" is refused although "1:1" and "C:C" are valid, since whole rows and
    // columns need the colon form. A space inside an address is an error, unlike one around it,
    // and a dollar sign must stand before the part it fixes. A1048577 is one row past the last row
    // of an xlsx sheet, 1048576.
    for (const char* bad :
         {"", "A0", "1", "A", "A1:B2:C3", "AAAA1", "A-1", "A1:", "1A", "A 1", "B2$", "$$", "A1048577"})
        EXPECT_FALSE(ZyrParseRange(QString::fromLatin1(bad))) << bad;
}

// The first group is dropped whatever it holds, and the others lose their leading zeros:
// 0001.0002.0010 becomes 2.10. A group of zeros only shrinks to nothing but keeps its dot, so
// 1.00.3 gives ".3". With a single group nothing is left.
TEST(ZyrMsExcelCells, AnOutlineNumberIsShownInShortForm)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("'0001.0002.0010"), QStringLiteral("2.10")},
        {QStringLiteral("1.00.3"), QStringLiteral(".3")},
        {QStringLiteral("'0001.0100"), QStringLiteral("100")},
        {QStringLiteral("'ABC.007"), QStringLiteral("7")},
        {QStringLiteral("'0001"), QString()},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CZyrMsExcelColumn::ShortOutlineNumber(text), expected) << text.toStdString();
}

TEST(ZyrMsExcelCells, ANameBecomesAnXlsxName)
{
    // The old extension is replaced in any letter case, and a missing one is added. The dot in the
    // folder v1.0 must not be taken for the start of an extension, or the path would be cut inside
    // the folder name.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/tmp/Seznam.xls"), QStringLiteral("/tmp/Seznam.xlsx")},
        {QStringLiteral("/tmp/Seznam.XLS"), QStringLiteral("/tmp/Seznam.xlsx")},
        {QStringLiteral("/tmp/Seznam"), QStringLiteral("/tmp/Seznam.xlsx")},
        {QStringLiteral("/tmp/v1.0/Seznam"), QStringLiteral("/tmp/v1.0/Seznam.xlsx")},
        {QStringLiteral("/tmp/Seznam.xlsx"), QStringLiteral("/tmp/Seznam.xlsx")},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(CZyrMsExcel::WorkbookTarget(name), expected);
}

TEST(ZyrMsExcel, WorkbooksAndSheetsAreAddedNamedAndActivatedAsTheProgramDoes)
{
    COfficeTestExcel test;
    CZyrMsExcel& excel = test.excel;
    // Before the start, asking for objects gives empty handles, while an operation on the
    // application throws. Callers can test a handle with IsEmpty but must be ready for the
    // exception from an action.
    EXPECT_TRUE(excel.AddWorkbook().IsEmpty()) << "nothing is added before the start";
    EXPECT_TRUE(excel.GetWorkbooks().IsEmpty());
    EXPECT_TRUE(excel.GetApplication().IsEmpty());
    EXPECT_THROW(excel.MinimizeApplication(), CZyrComError);
    ASSERT_TRUE(excel.Start(true));
    excel.MinimizeApplication();
    CZyrExcelWorkbooks workbooks = excel.GetWorkbooks();
    ASSERT_TRUE(excel.Start(false));
    EXPECT_EQ(excel.GetWorkbooks().Count(), workbooks.Count()) << "a second start starts nothing new";

    CZyrExcelSheets sheets = excel.AddWorkbook().Sheets();
    ASSERT_EQ(sheets.Count(), 3);
    EXPECT_EQ(sheets.Item(1).GetName(), QStringLiteral("List1"));
    EXPECT_EQ(sheets.Item(3).GetName(), QStringLiteral("List3"));
    // Handles count sheets from 1, the model from 0: active index 0 here is Item(1), and index 1
    // further down is Item(2).
    EXPECT_EQ(excel.GetWorkbook().Model()->m_nActiveSheet, 0);
    sheets.Item(2).Activate();
    // The new sheet takes the active one's place and becomes active itself; the former second
    // sheet moves to third. Its name continues the numbering after List3, regardless of its
    // position.
    CZyrExcelWorksheet added = sheets.Add();
    EXPECT_EQ(added.GetName(), QStringLiteral("List4"));
    EXPECT_EQ(sheets.Item(2).GetName(), QStringLiteral("List4")) << "inserted before the active sheet";
    EXPECT_EQ(excel.GetWorkbook().Model()->m_nActiveSheet, 1);

    added.SetName(QStringLiteral("OSOBY"));
    // Refused are names taken by another sheet, compared without regard to case, names with
    // characters Excel reserves, the empty name, and one of 34 characters where Excel allows 31.
    // After each refusal the old name must still stand, so the check has to come before the
    // change.
    for (const char* bad :
         {"List1", "list1", "A:B", "A/B", "A\\B", "A?", "A*", "[A]", "", "0123456789012345678901234567890123"}) {
        EXPECT_THROW(added.SetName(QString::fromLatin1(bad)), CZyrComError) << bad;
        EXPECT_EQ(added.GetName(), QStringLiteral("OSOBY"));
    }
    // Changing only the case of a sheet's own name is allowed: the search for duplicates must
    // leave out the sheet being renamed.
    added.SetName(QStringLiteral("osoby"));
    // There are four sheets by now, so 6 is past the end.
    EXPECT_THROW(sheets.Item(6), CZyrComError);
    EXPECT_THROW(CZyrExcelWorksheet().Range(QStringLiteral("A1")), CZyrComError);
    EXPECT_THROW(added.Range(QStringLiteral("A0")), CZyrComError);

    CZyrExcelApplication application = excel.GetApplication();
    EXPECT_EQ(application.Workbooks().Count(), 1);
    // Quitting through the application handle also stops the owning object, after which it behaves
    // as before the start.
    application.Quit();
    EXPECT_FALSE(excel.IsStarted());
    EXPECT_TRUE(excel.AddWorkbook().IsEmpty());
    EXPECT_EQ(sheets.Item(1).GetName(), QStringLiteral("List1")) << "a handle still reaches its closed workbook";
}

TEST(ZyrMsExcel, ASavedWorkbookReadsBackWithItsValuesAndFormats)
{
    QTemporaryDir folder;
    COfficeTestExcel test;
    CZyrMsExcel& excel = test.excel;
    EXPECT_THROW(excel.SaveWorkbookAs(folder.filePath(QStringLiteral("nic"))), CZyrComError);
    ASSERT_TRUE(excel.Start(true));
    CZyrExcelWorksheet sheet = excel.AddWorkbookFirstSheet();
    // The alignment is set on the whole column before any cell has a value. A1 and A2, written
    // later, must still read back as right-aligned.
    sheet.Range(QStringLiteral("A:A")).SetHorizontalAlignment(kZyrAlignRight);
    // A width belongs to the column even when the range is a single cell, so it is read back under
    // column 1.
    sheet.Range(QStringLiteral("A1"), QStringLiteral("A1")).SetColumnWidth(100 / 6.5f);
    sheet.Range(QStringLiteral("A1")).SetInteriorColorIndex(3);
    sheet.Range(QStringLiteral("A1")).SetFormulaR1C1(QStringLiteral("Číslo"));
    sheet.Range(QStringLiteral("A2")).SetFormulaR1C1(QStringLiteral("'007"));
    sheet.Range(QStringLiteral("B2")).SetNumberFormat(QStringLiteral("dd.mm.rrrr"));
    sheet.Range(QStringLiteral("B2")).SetFormula(QStringLiteral("=DATEVALUE(\"12.03.2024\")"));
    sheet.Range(QStringLiteral("C2")).SetNumberFormat(QStringLiteral("# ##0,00"));
    sheet.Range(QStringLiteral("C2")).SetFormula(QStringLiteral("1 234,5"));
    // Row formatting is laid over what the cells already have: A1 keeps its fill and its alignment
    // while gaining bold, wrap and vertical centring. B1 gets its value only afterwards and still
    // has to pick up the row's bold.
    CZyrExcelRange header = sheet.Range(QStringLiteral("1:1"));
    header.SetFontBold(1);
    header.SetWrapText(1);
    header.SetVerticalAlignment(kZyrAlignCenter);
    sheet.Range(QStringLiteral("B1")).SetFormulaR1C1(QStringLiteral("Datum"));
    // Saved under an .xls name on purpose; the file must appear with .xlsx instead.
    excel.SaveWorkbookAs(folder.filePath(QStringLiteral("sesit.xls")));
    const QString path = folder.filePath(QStringLiteral("sesit.xlsx"));
    ASSERT_TRUE(QFileInfo::exists(path));

    CZyrWorkbook book;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(path, book));
    ASSERT_EQ(book.m_sheets.size(), 3u);
    const CZyrWorksheet& read = *book.m_sheets[0];
    EXPECT_EQ(read.m_strName, QStringLiteral("List1"));
    const CZyrCell a1 = CellOf(read, QStringLiteral("A1"));
    EXPECT_EQ(a1.text, QStringLiteral("Číslo"));
    EXPECT_EQ(a1.format.fill, 0xFF0000u);
    EXPECT_EQ(a1.format.bold, true);
    EXPECT_EQ(a1.format.wrap, true);
    EXPECT_EQ(a1.format.vertical, kZyrAlignCenter);
    EXPECT_EQ(a1.format.horizontal, kZyrAlignRight);
    const CZyrCell b1 = CellOf(read, QStringLiteral("B1"));
    EXPECT_EQ(b1.format.bold, true) << "a cell written later in a bold row is bold";
    EXPECT_FALSE(b1.format.fill);
    EXPECT_EQ(CellOf(read, QStringLiteral("A2")).kind, EZyrCellKind::Text);
    EXPECT_EQ(CellOf(read, QStringLiteral("A2")).text, QStringLiteral("007"));
    EXPECT_EQ(CellOf(read, QStringLiteral("A2")).format.horizontal, kZyrAlignRight);
    const CZyrCell b2 = CellOf(read, QStringLiteral("B2"));
    EXPECT_EQ(b2.kind, EZyrCellKind::Formula);
    EXPECT_EQ(b2.format.numberFormat, QStringLiteral("dd.mm.yyyy"));
    EXPECT_TRUE(b2.bHasResult);
    // The computed date travels in the file beside the formula, so a reader gets 45363 without
    // evaluating anything.
    EXPECT_EQ(b2.number, 45363);
    const CZyrCell c2 = CellOf(read, QStringLiteral("C2"));
    EXPECT_EQ(c2.kind, EZyrCellKind::Number);
    EXPECT_EQ(c2.number, 1234.5);
    EXPECT_EQ(c2.format.numberFormat, QStringLiteral("#,##0.00"));
    // The width was given as a float and is compared with a double, hence the tolerance.
    EXPECT_NEAR(read.m_columnWidths.at(1), 100 / 6.5, 1e-5);

    // What follows needs an installed office suite, so it stays last: the checks of our own reader
    // have run by then. The suite shows the date and money formats applied, and the comma inside
    // 1,234.50 forces the quotes in the CSV.
    SKIP_WITHOUT_OFFICE_SUITE();
    const QMap<QString, QStringList> csv = SheetsAsCsv(path, folder.path());
    ASSERT_TRUE(csv.contains(QStringLiteral("List1"))) << csv.keys().join(u',').toStdString();
    EXPECT_EQ(csv.value(QStringLiteral("List1")),
              QStringList({QStringLiteral("Číslo,Datum,"), QStringLiteral("007,12.03.2024,\"1,234.50\"")}));
}

TEST(ZyrMsExcel, WhatWasNotQuitIsHandedOverAsItsFileOrATemporaryCopy)
{
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("ulozeny.xlsx"));
    // Declared outside the block because the callbacks hold references to both lists and may be
    // called as late as the end of that block.
    QStringList opened;
    QStringList log;
    {
        COfficeTestExcel test;
        ASSERT_TRUE(test.excel.Start(true));
        test.excel.AddWorkbookFirstSheet().Range(QStringLiteral("A1")).SetFormulaR1C1(QStringLiteral("uložený"));
        test.excel.SaveWorkbookAs(saved);
        test.excel.AddWorkbookFirstSheet().Range(QStringLiteral("A1")).SetFormulaR1C1(QStringLiteral("nový"));
        // Opens the saved file twice, once to change it and once to leave it alone. With the first
        // saved workbook and the new unsaved one that makes four, handed over in the order they
        // were added or opened. The changed one must go out as a copy, so the file on disk is not
        // overwritten unasked.
        CZyrExcelWorkbook changed = test.excel.GetWorkbooks().Open(saved);
        changed.Sheets().Item(1).Range(QStringLiteral("A2")).SetFormulaR1C1(QStringLiteral("změna"));
        test.excel.GetWorkbooks().Open(saved);
        test.excel.SetOpener([&opened](const QString& path) {
            opened << path;
            return true;
        });
        test.excel.SetLog([&log](const QString& text) { log << text; });
    }
    ASSERT_EQ(opened.size(), 4);
    EXPECT_EQ(opened[0], saved);
    EXPECT_EQ(opened[3], saved) << "an opened unchanged workbook is its own file";
    // A new workbook's copy is named "Sešit", a changed one's after its file.
    for (const auto& [copy, name] : {std::pair{opened[1], u"Sešit"_s}, std::pair{opened[2], u"ulozeny"_s}}) {
        // The optional number in brackets allows for a copy whose plain name was already taken.
        EXPECT_TRUE(QRegularExpression(u"/%1( \\(\\d+\\))?\\.xlsx$"_s.arg(name)).match(copy).hasMatch())
            << copy.toStdString();
        CZyrWorkbook book;
        ASSERT_TRUE(CZyrWorkbookXlsx::Read(copy, book));
        // The test did not choose where the copies go, so its temporary folder cannot be relied on
        // to remove them.
        QFile::remove(copy);
    }
    EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();

    // Quitting closes everything without showing it.
    opened.clear();
    {
        COfficeTestExcel test;
        ASSERT_TRUE(test.excel.Start(true));
        test.excel.AddWorkbookFirstSheet().Range(QStringLiteral("A1")).SetFormulaR1C1(QStringLiteral("nic"));
        test.excel.Quit();
        // A second Quit must do nothing.
        test.excel.Quit();
        test.excel.SetOpener([&opened](const QString& path) {
            opened << path;
            return true;
        });
    }
    EXPECT_TRUE(opened.isEmpty());
}

namespace {

TEST(ZyrMsExcel, CellsReadBackAsTypedAndAsShownAndRowsCopyBetweenWorkbooks)
{
    COfficeTestExcel test;
    CZyrMsExcel& excel = test.excel;
    ASSERT_TRUE(excel.Start(true));
    CZyrExcelWorksheet source = excel.AddWorkbookFirstSheet();
    struct Case
    {
        const char* entry;
        const char* format;
        const char* formula;
        QString text;
    };
    // Expected number texts are built from the user's locale, so the test does not depend on the
    // decimal sign of the machine it runs on. The formula text, by contrast, has a decimal comma
    // in every case: 1.5 reads back as "1,5".
    const QLocale locale = CUserLocale::Get();
    const Case cases[] = {
        {.entry = "'007", .format = "", .formula = "007", .text = QStringLiteral("007")},
        {.entry = "=A1", .format = "", .formula = "=A1", .text = QString()},
        {.entry = "1.5", .format = "", .formula = "1,5", .text = locale.toString(1.5)},
        {.entry = "1234.5", .format = "# ##0,00", .formula = "1234,5", .text = locale.toString(1234.5, 'f', 2)},
        {.entry = "=DATEVALUE(\"12.3.2024\")",
         .format = "dd.mm.rrrr",
         .formula = "=DATEVALUE(\"12.3.2024\")",
         .text = QStringLiteral("12.03.2024")},
        {.entry = "=DATEVALUE(\"1.3.2024 10:15:00\")+TIMEVALUE(\"1.3.2024 10:15:00\")",
         .format = "dd.mm.rrrr h:mm:ss",
         .formula = "=DATEVALUE(\"1.3.2024 10:15:00\")+TIMEVALUE(\"1.3.2024 10:15:00\")",
         .text = QStringLiteral("01.03.2024 10:15:00")},
        {.entry = "", .format = "", .formula = "", .text = QString()},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.entry);
        // Case i goes to row 1 of column i + 1, which puts the date formula of the fifth case in
        // E1. The copy of the row further down relies on this position, so new cases belong at the
        // end.
        CZyrExcelRange cell = source.Range(CZyrMsExcelTable::ColumnLetter(int(i) + 1) + QStringLiteral("1"));
        if (*c.format)
            cell.SetNumberFormat(QString::fromUtf8(c.format));
        cell.SetFormulaR1C1(QString::fromUtf8(c.entry));
        EXPECT_EQ(cell.GetFormulaR1C1(), QString::fromUtf8(c.formula));
        EXPECT_EQ(cell.GetText(), c.text);
    }

    CZyrExcelWorksheet target = excel.AddTargetWorkbook().Sheets().Item(1);
    EXPECT_THROW(target.Paste(), CZyrComError) << "nothing copied yet";
    // Row 1 is copied from one workbook and pasted into another at A2, so E1 arrives in E2 with
    // its format and still shows 12.03.2024. The selection stays on row 2 after the paste.
    source.Range(QStringLiteral("1:1")).Copy();
    excel.ActivateTargetWorkbook();
    target.Range(QStringLiteral("A2")).Select();
    target.Paste();
    EXPECT_EQ(target.Range(QStringLiteral("A2")).GetFormulaR1C1(), QStringLiteral("007"));
    EXPECT_EQ(target.Range(QStringLiteral("E2")).GetText(), QStringLiteral("12.03.2024"));
    EXPECT_EQ(target.Range(QStringLiteral("A1")).GetFormulaR1C1(), QString()) << "the paste starts at the selection";
    EXPECT_EQ(target.Model()->m_selection.firstRow, 2);
}

} // namespace

} // namespace ZYR_UNITY_ID
} // namespace
