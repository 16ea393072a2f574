/*
 * Runs whole imports of small workbooks against a database and compares the stored rows and the
 * messages shown. The workbooks are built in memory, saved as files and imported by path, as a
 * user's file would be. The tests cover which sheets are read, that a failed import leaves the
 * stored rows as they were, and what missing columns and empty cells do to existing values.
 */
#include "sheets/view/base/tests/ExcelWorkbookTestSupport.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using ExcelImportRunTest = ExcelWorkbookTest;

// A row's texts follow this order and may stop early: R1, an empty text and a name fill the first
// three columns, and the other cells are never entered.
const QStringList kHeader = {"Kód", "Kód nový", "Jméno", "Počet", "Datum", "Čas", "Částka", "Platí", "Jednotka"};

// A workbook of one values sheet under the name, its rows after the header.
CZyrWorkbook ValuesBook(const QString& name, const QList<QStringList>& rows, const QStringList& header = kHeader)
{
    CZyrWorkbook book;
    book.m_sheets.push_back(std::make_unique<CZyrWorksheet>(name));
    CZyrWorksheet& sheet = *book.m_sheets.back();
    for (qsizetype i = 0; i < header.size(); ++i)
        sheet.Enter(1, int(i) + 1, header[i]);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // Cells count from 1 and the header takes row 1, so the first data row is sheet row 2.
        for (qsizetype i = 0; i < rows[r].size(); ++i)
            sheet.Enter(int(r) + 2, int(i) + 1, rows[r][i]);
    }
    return book;
}

TEST_P(ExcelImportRunTest, OnlySheetsNamedExactlyByACodeAreReadAndTheMarkedPathCopiesInstead)
{
    CZyrWorkbook book = ValuesBook(u"QelOrgHlavni"_s, {{"R1", "", "Z prvního"}});
    // One name is unknown, the other differs from the code in letter case alone. Both sheets aim
    // at R1 and carry their own name as the value, so reading either of them would show in the
    // stored row.
    for (const char* name : {"Neznámý", "qelorghlavni"}) {
        auto other = std::make_unique<CZyrWorksheet>(QString::fromUtf8(name));
        for (qsizetype i = 0; i < kHeader.size(); ++i)
            other->Enter(1, int(i) + 1, kHeader[i]);
        other->Enter(2, 1, u"R1"_s);
        other->Enter(2, 3, QString::fromUtf8(name));
        book.m_sheets.push_back(std::move(other));
    }
    const QString file = Saved(book, u"listy.xlsx"_s);
    const QStringList shown = Import(file);
    // Just one sheet object was made, so the other two were passed over before any reading.
    EXPECT_EQ(CZkExcelExchange::Created(), std::vector<int>{CZkExcelExchange::kTableHodnoty});
    // The sheet's empty cells empty the record's fields.
    EXPECT_EQ(Values().value(0), u"R1|Z prvního|-|-|-|-|N|"_s);
    EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'QelOrgHlavni' počet řádků: 1 z 1"_s))
        << shown.join(u'\n').toStdString();

    ResetRows();
    // The recorded sheets and opened files are emptied, so that what follows counts the copy
    // alone.
    CZkExcelExchange::Created().clear();
    m_opened.clear();
    const QStringList before = Values();
    // The marker in the file name is what turns the import into a copy; the workbook is the same
    // as before.
    const QString copied = Saved(book, u"sada-ONLY-DO-COPY-NOT-IMPORT.xlsx"_s);
    const QStringList copyShown = Import(copied);
    EXPECT_EQ(Values(), before) << "a copy stores nothing";
    EXPECT_TRUE(copyShown.join(u'\n').contains(u"bylo zkopírováno"_s)) << copyShown.join(u'\n').toStdString();
    ASSERT_EQ(m_opened.size(), 1) << "the copy's workbook is handed over";
    CZyrWorkbook target;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(m_opened[0], target));
    const CZyrWorksheet* sheet = SheetOf(target, u"QelOrgHlavni"_s);
    ASSERT_TRUE(sheet);
    // Row 2, column 3 is the name in the first data row, read back from the copied file.
    EXPECT_EQ(ZyrFormulaBarText(*sheet->Find(2, 3)), u"Z prvního"_s);
}

// The rows change R1, which exists, and add N9 with a unit. Values and Units are both compared
// with their state before the import, so neither a changed or new row nor a unit made for one may
// remain.
TEST_P(ExcelImportRunTest, AWorkbookThatFailsAsAWholeStoresNothing)
{
    const QList<QStringList> rows = {{"R1", "", "Změněný"}, {"N9", "", "Nový", "1", "", "", "1", "A", "NOVA"}};
    struct Case
    {
        const char* name;
        // A function rather than a path, so that each workbook is written when its own case runs.
        std::function<QString()> file;
        int importMode = -1;
        std::deque<bool> answers = {};
        QString shown;
    };
    // Kept outside the case because the expected message contains the path too.
    const QString truncatedPath = m_folder.filePath(u"useknuty.xlsx"_s);
    const Case cases[] = {
        {.name = "a truncated workbook",
         .file =
             [&] {
                 const QByteArray whole = [&] {
                     QFile f(Saved(ValuesBook(u"QelOrgHlavni"_s, rows), u"cely.xlsx"_s));
                     return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                 }();
                 QFile out(truncatedPath);
                 EXPECT_TRUE(out.open(QIODevice::WriteOnly));
                 // An xlsx is a zip archive with its directory at the end, so the first half
                 // cannot be read as one. The file is closed when the lambda returns, before the
                 // import opens it.
                 out.write(whole.left(whole.size() / 2));
                 return truncatedPath;
             },
         .shown = u"Nepodařilo se otevřít soubor '%1' !\nSešit je poškozený nebo neúplný."_s.arg(truncatedPath)},
        {.name = "no known sheet",
         .file = [&] { return Saved(ValuesBook(u"Hodnoty"_s, rows), u"zadny.xlsx"_s); },
         .shown = u"nebyla pro import nalezena žádná standardizovaná tabulka !"_s},
        {.name = "the stock states' import without their sheet",
         .file = [&] { return Saved(ValuesBook(u"QelOrgHlavni"_s, rows), u"stavy.xlsx"_s); },
         .importMode = CTrWizPren::kImportModeStockStates,
         .shown = u"V tabulce nebyl nalezen list se jménem: 'ZEPO_STAVY' !\nNebyl vybrán správný XLS soubor !"_s},
        {.name = "a missing mandatory column",
         .file =
             [&] {
                 QStringList header = kHeader;
                 // Without its accent the header no longer matches, and the mandatory column
                 // counts as missing although its cells are filled.
                 header[0] = u"Kod"_s;
                 return Saved(ValuesBook(u"QelOrgHlavni"_s, rows, header), u"bezkodu.xlsx"_s);
             },
         .shown = u"List se jménem: 'QelOrgHlavni' neobsahuje povinný sloupec s názvem 'Kód' !"_s},
        {.name = "No to the question after a failed row",
         .file =
             [&] {
                 QList<QStringList> failing = rows;
                 // The text 12,5x stands in the amount column and is no number, so this row fails
                 // after two good ones. The answer No then ends the import, and the good rows must
                 // not stay either. N7 follows to show that nothing after the failure is stored.
                 failing.append({"N8", "", "Špatný", "1", "", "", "12,5x", "A", "JINA"});
                 failing.append({"N7", "", "Za chybou"});
                 return Saved(ValuesBook(u"QelOrgHlavni"_s, failing), u"ne.xlsx"_s);
             },
         .answers = {false},
         .shown = u"Import předčasně ukončen uživatelem !"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRows();
        // Taken after the reset and before the import, so each case is measured against its own
        // starting state.
        const QStringList values = Values();
        const QStringList units = Units();
        const QString file = c.file();
        Product().m_messages.m_answers = c.answers;
        const QStringList shown = Import(file, c.importMode);
        EXPECT_TRUE(shown.join(u'\n').contains(c.shown)) << shown.join(u'\n').toStdString();
        EXPECT_EQ(Values(), values);
        EXPECT_EQ(Units(), units);
    }
}

TEST_P(ExcelImportRunTest, AColumnTheSheetLacksLeavesItsFieldsAsTheyWere)
{
    // The new code, date, amount, validity and unit are left out. R1 must therefore keep
    // 15.1.2024, 1.5, A and ks, while its empty count and time become NULL.
    const QStringList header = {"Kód", "Jméno", "Počet", "Čas"};
    CZyrWorkbook book = ValuesBook(
        u"QelOrgHlavni"_s,
        {{"R1", "Jen jméno", "", ""}, {"R2", "", "3", "=DATEVALUE(\"2.3.2024\")+TIMEVALUE(\"8:15:00\")"}}, header);
    // A date with its time as a formula reads by what the cell shows.
    book.m_sheets.front()->CellAt(3, 4).format.numberFormat = u"d.m.yyyy h:mm:ss"_s;
    Import(Saved(book, u"sloupce.xlsx"_s));
    // A present but empty count or time is NULL, a present empty name empties it; the rest stays.
    EXPECT_EQ(Values(),
              (QStringList{u"R1|Jen jméno|-|15.1.2024|-|1.5|A|ks"_s, u"R2||3|-|2.3.2024 8:15:00|2.25|N|kg"_s}));
}

// Tests written with TEST_P run only through an instantiation, which this line supplies.
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelImportRunTest);

} // namespace ZYR_UNITY_ID
} // namespace
