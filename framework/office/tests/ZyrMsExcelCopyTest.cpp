/*
 * Copies the known tables of a workbook into a new workbook and checks where the refused rows go.
 * Source builds the input from exported tables, then adds rows without a region, a sheet of notes
 * and a chart sheet, neither of which may be taken for a table. RunOn does the copy and returns
 * its error text, empty on success; its last argument chooses between a separate rejects workbook
 * and marks in the source. The results are read back from the workbooks handed over, whose order
 * depends on that choice, and from the protocol text.
 */
#include "ExchangeTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

// The workbook file with a chart sheet "Graf" put first among its sheets.
void AddChartSheet(const QString& path, size_t sheets)
{
    // The archive is read from bytes already in memory, and the new package is written to the same
    // path at the end. A failed ASSERT leaves this function alone, so the caller still goes on
    // with the path.
    CZyrZipReader zip;
    ASSERT_TRUE(zip.Open(ReadAll(path)));
    std::vector<std::pair<QString, QByteArray>> parts;
    // Parts not named here are dropped from the new package. The sheet count must therefore match
    // the workbook: one too many fails the Read below, one too few loses a sheet that workbook.xml
    // still refers to.
    QStringList names = {"[Content_Types].xml", "_rels/.rels", "xl/styles.xml", "xl/workbook.xml",
                         "xl/_rels/workbook.xml.rels"};
    for (size_t i = 1; i <= sheets; ++i)
        names << QStringLiteral("xl/worksheets/sheet%1.xml").arg(i);
    for (const QString& name : names) {
        QByteArray content;
        ASSERT_TRUE(zip.Read(name, content)) << name.toStdString();
        // The chart sheet needs all three pieces: the entry in the workbook, the relationship with
        // the same id rIdGraf, and the part the relationship points to.
        if (name == u"xl/workbook.xml")
            content.replace("<sheets>", "<sheets><sheet name=\"Graf\" sheetId=\"99\" r:id=\"rIdGraf\"/>");
        if (name == u"xl/_rels/workbook.xml.rels")
            content.replace("</Relationships>",
                            "<Relationship Id=\"rIdGraf\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                            "2006/relationships/chartsheet\" Target=\"chartsheets/sheet1.xml\"/></Relationships>");
        parts.emplace_back(name, content);
    }
    parts.emplace_back(QStringLiteral("xl/chartsheets/sheet1.xml"),
                       "<?xml version=\"1.0\"?><chartsheet "
                       "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"/>");
    ASSERT_TRUE(ZyrWriteZip(path, parts));
}

class ZyrMsExcelCopyTest : public ExchangeTest
{
protected:
    // The exported regions and municipalities with two municipalities without a region, an
    // unknown sheet and a chart sheet.
    QString Source(const QString& folder)
    {
        CZyrWorkbook book = Exported({kTableKraje, kTableObce});
        CZyrWorksheet& obce = Sheet(book, QStringLiteral("Obce"));
        // Row 1 holds the captions and rows 2 and 3 the exported municipalities, so the added ones
        // start at row 4. The leading apostrophe makes a code a text and is not part of the value
        // read back.
        TypeRow(obce, 4, {"'600001", "Bez kraje"});
        TypeRow(obce, 5, {"'600002", "Nová", "CZ080"});
        TypeRow(obce, 6, {"'600003", "Další"});
        book.m_sheets.insert(book.m_sheets.begin(), std::make_unique<CZyrWorksheet>(QStringLiteral("Poznámky")));
        // The captions are those of the municipalities, yet the sheet must be passed over: a table
        // is recognised by the name of its sheet, not by its captions.
        TypeRow(*book.m_sheets.front(), 1, {"Kód obce", "Název obce"});
        const QString path = Saved(book, folder, QStringLiteral("zdroj.xlsx"));
        // The size is taken after the notes were inserted: notes, regions and municipalities give
        // 3, so sheet1.xml to sheet3.xml are carried over.
        AddChartSheet(path, book.m_sheets.size());
        return path;
    }
};

// Cells are joined by "|" and empty cells at the end of a row are left out, hence the last region
// without its area.
const QStringList kKraje = {"Kód|Název kraje|Počet obyvatel|Rozloha", "CZ010|Praha|1300000|496,21",
                            "CZ020|Středočeský|1400000|10928,5", "CZ099|Zrušený|0"};
const QString kHeader = QStringLiteral("Kód obce|Název obce|Kraj");

// Of the five municipalities three are copied and two go to the rejects workbook, and the protocol
// counts both groups: "5 z 5". Row 600002 is copied although CZ080 is not among the exported
// regions; what refuses a row here is a missing region, not an unknown one.
TEST_P(ZyrMsExcelCopyTest, ACopyWithARejectsWorkbookSplitsTheRowsAndCountsThemAllAsHandled)
{
    QTemporaryDir folder;
    const QString source = Source(folder.path());
    EXPECT_EQ(RunOn(source, true, true), QString());
    EXPECT_EQ(m_created, (std::vector<int>{kTableKraje, kTableObce})) << "the chart and the notes are passed over";
    EXPECT_EQ(m_strProtocol, QStringLiteral("Ze souboru '") + source +
                                 QStringLiteral("' bylo zkopírováno:\n\nList: 'Kraje' počet řádků: 3 z 3\n"
                                                "List: 'Obce' počet řádků: 5 z 5\n"));
    EXPECT_EQ(Obce(), QStringList({"500054|Akát|CZ020", "554782|Praha|CZ010"})) << "a copy writes no row";
    // The target and the rejects workbook are shown; the unchanged source is not.
    ASSERT_EQ(m_opened.size(), 2);
    const CZyrWorkbook target = HandedOver(0);
    EXPECT_EQ(SheetNames(target), QStringList({"Kraje", "Obce"}));
    EXPECT_EQ(SheetRows(*SheetOf(target, QStringLiteral("Kraje"))), kKraje);
    EXPECT_EQ(SheetRows(*SheetOf(target, QStringLiteral("Obce"))),
              QStringList({kHeader, "500054|Akát|CZ020", "554782|Praha|CZ010", "600002|Nová|CZ080"}));
    const CZyrWorkbook rejects = HandedOver(1);
    ASSERT_TRUE(SheetOf(rejects, QStringLiteral("Obce")));
    EXPECT_EQ(SheetRows(*SheetOf(rejects, QStringLiteral("Obce"))),
              QStringList({kHeader, "600001|Bez kraje", "600003|Další"}));
    EXPECT_EQ(SheetRows(*SheetOf(rejects, QStringLiteral("Kraje"))), QStringList({kKraje[0]}))
        << "a table without refused rows gets its header alone";
    EXPECT_EQ(CellOf(*SheetOf(target, QStringLiteral("Kraje")), QStringLiteral("B1")).format.fill, 0xFF0000u)
        << "whole rows are copied with their formats";
}

// Without a rejects workbook the refused rows don't count as handled, so the protocol says "3 z
// 5". They stay in the source with "*" in the fourth column and the reason in the fifth, after the
// empty region cell. The changed source is now handed over first and the target second.
TEST_P(ZyrMsExcelCopyTest, ACopyWithoutARejectsWorkbookMarksTheRefusedRowsInTheSource)
{
    QTemporaryDir folder;
    const QString source = Source(folder.path());
    EXPECT_EQ(RunOn(source, true, false), QString());
    EXPECT_EQ(m_strProtocol, QStringLiteral("Ze souboru '") + source +
                                 QStringLiteral("' bylo zkopírováno:\n\nList: 'Kraje' počet řádků: 3 z 3\n"
                                                "List: 'Obce' počet řádků: 3 z 5\n"));
    ASSERT_EQ(m_opened.size(), 2);
    const CZyrWorkbook marked = HandedOver(0);
    EXPECT_EQ(SheetNames(marked), QStringList({"Graf", "Poznámky", "Kraje", "Obce"}));
    EXPECT_EQ(SheetRows(*SheetOf(marked, QStringLiteral("Obce"))),
              QStringList({kHeader, "500054|Akát|CZ020", "554782|Praha|CZ010", "600001|Bez kraje||*|Obec nemá kraj",
                           "600002|Nová|CZ080", "600003|Další||*|Obec nemá kraj"}));
    const CZyrWorkbook target = HandedOver(1);
    EXPECT_EQ(SheetRows(*SheetOf(target, QStringLiteral("Obce"))),
              QStringList({kHeader, "500054|Akát|CZ020", "554782|Praha|CZ010", "600002|Nová|CZ080"}));
}

TEST_P(ZyrMsExcelCopyTest, ACopyOfASheetWithoutDataOrOfNoKnownSheetFails)
{
    QTemporaryDir folder;
    CZyrWorkbook book = Exported({kTableObce});
    // Blanks the two exported rows and keeps the captions, so the sheet is known but has no data.
    for (int row = 2; row <= 3; ++row)
        TypeRow(Sheet(book, QStringLiteral("Obce")), row, {"", "", ""});
    const QString empty = Saved(book, folder.path(), QStringLiteral("prazdny.xlsx"));
    EXPECT_EQ(RunOn(empty, true, true), QStringLiteral("V listu se jménem: 'Obce' nebyla nalezena žádná data!"));
    // The rows are still blank, but the name no longer matches exactly, so the message is the one
    // about no known table and not the one about missing data.
    Sheet(book, QStringLiteral("Obce")).m_strName = QStringLiteral("Obce2");
    const QString unknown = Saved(book, folder.path(), QStringLiteral("nezname.xlsx"));
    EXPECT_EQ(RunOn(unknown, true, false),
              QStringLiteral("V souboru '") + unknown +
                  QStringLiteral("' nebyla pro kopírování nalezena žádná standardizovaná tabulka !"));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrMsExcelCopyTest);

} // namespace ZYR_UNITY_ID
} // namespace
