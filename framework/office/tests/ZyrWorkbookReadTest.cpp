/*
 * Checks how workbooks are read, from single cell values up to whole .xlsx and .xls files. Small
 * packages and binary streams are built or altered in memory, written to a temporary folder and
 * given to the readers directly or through the Excel-like object, and the cells or the exact Czech
 * refusal text are compared. Binary files come from a corpus beside the sources, whose path is
 * derived from this source file's own path, so that tree must exist where the tests run. The last
 * two tests need the office suite, which converts a workbook written here before it is read back.
 */
#include "ExcelTestSupport.h"
#include "framework/document/ZyrCompoundFile.h"
#include "framework/document/ZyrWorkbookXls.h"
#include "framework/document/ZyrXlsSheets.h"
#include "framework/platform/values/UserLocale.h"

#include <QFileInfo>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

// The no-break space that parts groups of digits in Czech, so 1234.5 under "#,##0.00" is expected
// as 1, this character, 234,50. An ordinary space would not compare equal.
const QString kNbsp = QString(QChar(0x00A0));

// Builds a cell for the tables below. The number doubles as the truth value of a Boolean cell, and
// the text of a formula is given without its equals sign.
CZyrCell Cell(EZyrCellKind kind, double number, const char* format = "", const char* text = "")
{
    CZyrCell cell;
    cell.kind = kind;
    cell.number = number;
    cell.text = QString::fromUtf8(text);
    // Without a format the optional stays unset, which is a different state from a format that is
    // an empty string.
    if (*format)
        cell.format.numberFormat = QString::fromUtf8(format);
    return cell;
}

TEST(ZyrWorkbookRead, ACellShowsInTheFormulaBarAsACzechSpreadsheetShowsIt)
{
    struct Case
    {
        CZyrCell cell;
        QString formulaBar;
        QString displayed;
    };
    // Day 45352 is 1 March 2024, and 10:15 is 615 of the day's 1440 minutes, about 0.427 of a day.
    // The date cells with 45363 lie eleven days later, on 12 March.
    const double atQuarterPastTen = 45352 + (10 * 60 + 15) / 1440.0;
    // The formula bar gives the value for editing and the displayed text follows the number
    // format: 2 under "0.00" is "2" in the one and "2,00" in the other. Dates, times and
    // percentages keep their nature in the bar, but not the format's precision: 0.75 under "hh:mm"
    // is 18:00:00 there and 18:00 in the sheet. A formula without a stored result displays
    // nothing.
    const Case cases[] = {
        {.cell = Cell(EZyrCellKind::Text, 0, "", "007"), .formulaBar = "007", .displayed = "007"},
        {.cell = Cell(EZyrCellKind::Number, 1234.5), .formulaBar = "1234,5", .displayed = "1234,5"},
        {.cell = Cell(EZyrCellKind::Number, -0.25), .formulaBar = "-0,25", .displayed = "-0,25"},
        {.cell = Cell(EZyrCellKind::Number, 1234.5, "#,##0.00"),
         .formulaBar = "1234,5",
         .displayed = QStringLiteral("1") + kNbsp + QStringLiteral("234,50")},
        {.cell = Cell(EZyrCellKind::Number, 2, "0.00"), .formulaBar = "2", .displayed = "2,00"},
        {.cell = Cell(EZyrCellKind::Number, 45363, "dd.mm.yyyy"), .formulaBar = "12.3.2024", .displayed = "12.03.2024"},
        // As the office suite writes a date format of its own.
        {.cell = Cell(EZyrCellKind::Number, 45363, "DD\\.MM\\.YYYY"),
         .formulaBar = "12.3.2024",
         .displayed = "12.03.2024"},
        {.cell = Cell(EZyrCellKind::Number, 45363, "[$-405]D\\.\\ MMMM\\ YYYY"),
         .formulaBar = "12.3.2024",
         .displayed = QStringLiteral("12. březen 2024")},
        {.cell = Cell(EZyrCellKind::Number, atQuarterPastTen, "dd.mm.yyyy h:mm:ss"),
         .formulaBar = "1.3.2024 10:15:00",
         .displayed = "01.03.2024 10:15:00"},
        {.cell = Cell(EZyrCellKind::Number, 0.75, "h:mm:ss"), .formulaBar = "18:00:00", .displayed = "18:00:00"},
        {.cell = Cell(EZyrCellKind::Number, 0.75, "hh:mm"), .formulaBar = "18:00:00", .displayed = "18:00"},
        {.cell = Cell(EZyrCellKind::Number, 0.5, "0%"), .formulaBar = "50%", .displayed = "50%"},
        {.cell = Cell(EZyrCellKind::Number, -3, "0;\\(0\\)"), .formulaBar = "-3", .displayed = "(3)"},
        {.cell = Cell(EZyrCellKind::Boolean, 1), .formulaBar = "PRAVDA", .displayed = "PRAVDA"},
        {.cell = Cell(EZyrCellKind::Boolean, 0), .formulaBar = "NEPRAVDA", .displayed = "NEPRAVDA"},
        {.cell = Cell(EZyrCellKind::Formula, 0, "", "SUM(A1:A2)"), .formulaBar = "=SUM(A1:A2)", .displayed = ""},
        {.cell = Cell(EZyrCellKind::Empty, 0), .formulaBar = "", .displayed = ""},
    };
    // The decimal comma, the month name and the words for true and false are expected in Czech.
    // The scope lasts to the end of the test, so it covers the formula check after the loop too.
    const CUserLocaleScope czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formulaBar.toStdString() + " / " + c.cell.format.numberFormat.value_or(QString()).toStdString());
        EXPECT_EQ(ZyrFormulaBarText(c.cell), c.formulaBar);
        EXPECT_EQ(ZyrDisplayedText(c.cell), c.displayed);
    }
    // Unlike the formula row in the table, this cell is marked as having a result, so its number 3
    // is shown through "0.0" instead of an empty text.
    CZyrCell result = Cell(EZyrCellKind::Formula, 3, "0.0", "1+2");
    result.bHasResult = true;
    EXPECT_EQ(ZyrDisplayedText(result), QStringLiteral("3,0")) << "a formula shows its cached result";
}

// A package of the given worksheet part under sheet "Data" and a chart sheet "Graf" beside it.
QByteArray Package(const QString& folder, const QByteArray& sheetXml, const QByteArray& stringsXml = QByteArray())
{
    // The sheet list and the relationship ids run in opposite orders: "Graf" comes first but
    // points to rId2, "Data" second to rId1. A reader that paired them by position would swap the
    // two. What marks "Graf" as a chart is the type of its relationship; no chart part is put in
    // the package.
    std::vector<std::pair<QString, QByteArray>> parts = {
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
         "<sheet name=\"Graf\" sheetId=\"1\" r:id=\"rId2\"/><sheet name=\"Data\" sheetId=\"2\" r:id=\"rId1\"/>"
         "</sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<?xml version=\"1.0\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet\" "
         "Target=\"chartsheets/sheet1.xml\"/></Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml},
    };
    // The shared strings part is left out when none is given, as for sheets whose cells hold
    // numbers or inline text.
    if (!stringsXml.isEmpty())
        parts.emplace_back(QStringLiteral("xl/sharedStrings.xml"), stringsXml);
    // The name is the same for each call, so a second package in the same folder takes the place
    // of the first. A caller has to read or copy one before making the next.
    const QString path = folder + QStringLiteral("/balik.xlsx");
    EXPECT_TRUE(ZyrWriteZip(path, parts));
    return path.toUtf8();
}

// The rows go in unescaped and unchecked, which lets a caller pass XML that is broken on purpose.
QByteArray SheetXml(const char* rows)
{
    return QByteArray("<?xml version=\"1.0\"?><worksheet "
                      "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>") +
           rows + "</sheetData></worksheet>";
}

TEST(ZyrWorkbookRead, APackageOfOtherProgramsReadsItsCellsAndKeepsAChartSheetInItsPlace)
{
    QTemporaryDir folder;
    // The first row and its cells carry no address, so they must be counted to A1, B1 and C1; in
    // row 3 the cell after B3 becomes C3 the same way. Shared string 0 joins its two runs, "Nov"
    // and "ák", and leaves out the phonetic text, giving "Novák".
    const QString path = QString::fromUtf8(Package(
        folder.path(),
        SheetXml("<row><c t=\"s\"><v>0</v></c><c t=\"b\"><v>1</v></c><c><v>2.5</v></c></row>"
                 "<row r=\"3\"><c r=\"B3\" t=\"str\"><f>A1&amp;\"x\"</f><v>Nováx</v></c><c t=\"e\"><v>#DIV/0!</v></c>"
                 "</row>"),
        "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<si><r><t>Nov</t></r><r><t>ák</t></r><rPh><t>NOBAKU</t></rPh></si></sst>"));
    CZyrWorkbook book;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(path, book));
    ASSERT_EQ(book.m_sheets.size(), 2u);
    // The sheets stand in the order of the workbook's list, so the chart sheet holds place 0 and
    // the data sheet place 1.
    EXPECT_TRUE(book.m_sheets[0]->IsChart());
    EXPECT_EQ(book.m_sheets[0]->m_strName, QStringLiteral("Graf"));
    const CZyrWorksheet& data = *book.m_sheets[1];
    EXPECT_FALSE(data.IsChart());
    // A3 has no cell in the file although its row exists; it has to read as an empty text and not
    // as a neighbour's value.
    const std::pair<const char*, const char*> cells[] = {{"A1", "Novák"},     {"B1", "PRAVDA"},  {"C1", "2,5"},
                                                         {"B3", "=A1&\"x\""}, {"C3", "#DIV/0!"}, {"A3", ""}};
    for (const auto& [address, formulaBar] : cells)
        EXPECT_EQ(ZyrFormulaBarText(CellOf(data, QString::fromLatin1(address))), QString::fromUtf8(formulaBar))
            << address;
    // For the same cell the formula bar above gave the formula, while the display gives the result
    // stored beside it in the file.
    EXPECT_EQ(ZyrDisplayedText(CellOf(data, QStringLiteral("B3"))), QStringLiteral("Nováx"));

    // The sheets collection shows the chart sheet as no worksheet.
    COfficeTestExcel test;
    ASSERT_TRUE(test.excel.Start(true));
    // The same package once more, now through the objects a caller of the exchange uses. Items
    // count from 1 here, while the model's vector counts from 0.
    CZyrExcelSheets sheets = test.excel.GetWorkbooks().Open(path).Sheets();
    ASSERT_EQ(sheets.Count(), 2);
    // The chart sheet still takes up number 1, so "Data" stays number 2 and indexes match the
    // order in the workbook.
    EXPECT_TRUE(sheets.Item(1).IsEmpty());
    EXPECT_EQ(sheets.Item(2).GetName(), QStringLiteral("Data"));
    test.excel.Quit();
}

TEST(ZyrWorkbookRead, AHostileOrForeignFileIsRefusedWithItsReason)
{
    QTemporaryDir folder;
    // Shared by the two rows that overstep the sheet by one: row 1048577 after the last row
    // 1048576, and column XFE after the last column XFD.
    const QString outside = QStringLiteral("Sešit je poškozený: list 'Data' má buňku mimo rozsah listu.");
    // Each fault is compared as a whole sentence, so a package refused for a different reason
    // fails its row. The oversized part holds kMaxPartBytes letters in its text alone, and the
    // markup around them takes it over the cap. The message states the cap in megabytes, which the
    // shift by 20 bits gets by dividing by 1048576.
    const struct
    {
        const char* name;
        QByteArray xml;
        QString fault;
    } packages[] = {
        {.name = "a type definition with entities",
         .xml =
             "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
             "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row r=\"1\">"
             "<c r=\"A1\" t=\"inlineStr\"><is><t>&b;</t></is></c></row></sheetData></worksheet>",
         .fault = QStringLiteral("Část 'xl/worksheets/sheet1.xml' sešitu obsahuje definici typu dokumentu (DTD), "
                                 "kterou program z bezpečnostních důvodů nečte.")},
        {.name = "a cell below the last row",
         .xml = SheetXml("<row r=\"1048577\"><c><v>1</v></c></row>"),
         .fault = outside},
        {.name = "a cell right of the last column",
         .xml = SheetXml("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"),
         .fault = outside},
        {.name = "a broken part",
         .xml = SheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></row>"),
         .fault = QStringLiteral("Sešit je poškozený: část 'xl/worksheets/sheet1.xml' není úplný zápis XML.")},
        {.name = "a part above its cap",
         .xml = SheetXml("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>") +
                QByteArray(CZyrZipReader::kMaxPartBytes, 'a') + "</t></is></c></row>",
         .fault = QStringLiteral("Část 'xl/worksheets/sheet1.xml' sešitu je po rozbalení větší než %1 MB, které "
                                 "program přijme.")
                      .arg(CZyrZipReader::kMaxPartBytes >> 20)},
    };
    for (const auto& c : packages) {
        SCOPED_TRACE(c.name);
        CZyrWorkbook book;
        QString fault;
        // The package is written anew under the one file name in each pass, and the book is new as
        // well, so nothing of the previous case can reach this one.
        EXPECT_FALSE(CZyrWorkbookXlsx::Read(QString::fromUtf8(Package(folder.path(), c.xml)), book, &fault));
        EXPECT_EQ(fault, c.fault);
    }

    // Files that are no package of a workbook, each opened as the exchange opens it.
    const QString whole = QString::fromUtf8(Package(folder.path(), SheetXml("<row r=\"1\"><c><v>1</v></c></row>")));
    // The sound package is read into memory once; the cut row and the oversized row below are both
    // made from it.
    const QByteArray package = ReadAll(whole);
    // Expected both for plain text and for a sound zip that holds a document but no workbook, so
    // being a zip is not enough to count as damaged.
    const QString notWorkbook = QStringLiteral("Soubor není sešit ve formátu .xlsx ani .xls.");
    // A size of 0 leaves the bytes as given, and a larger one stretches the file to that length.
    // The cut package loses 30 bytes, more than the 22 of a zip's end record without a comment, so
    // its directory cannot be found. The binary row is the eight signature bytes and then zeros,
    // which puts a zero at byte 30, where the header states its sector size.
    const struct
    {
        const char* name;
        QByteArray bytes;
        qint64 size;
        QString fault;
    } files[] = {
        {.name = "a text file", .bytes = "Nazev;Kod\nA;1\n", .size = 0, .fault = notWorkbook},
        {.name = "a cut package",
         .bytes = package.left(package.size() - 30),
         .size = 0,
         .fault = QStringLiteral("Sešit je poškozený nebo neúplný.")},
        {.name = "a package of another document",
         .bytes =
             [] {
                 // The temporary folder goes away when this lambda returns, so the file is written
                 // and read back inside it and only the bytes leave.
                 QTemporaryDir other;
                 const QString path = other.filePath(QStringLiteral("dokument.zip"));
                 EXPECT_TRUE(ZyrWriteZip(path, {{QStringLiteral("word/document.xml"), "<w:document/>"}}));
                 return ReadAll(path);
             }(),
         .size = 0,
         .fault = notWorkbook},
        {.name = "a package above its cap",
         .bytes = package,
         .size = CZyrZipReader::kMaxPackageBytes + 1,
         .fault = QStringLiteral("Soubor je větší než %1 MB, které sešit smí mít.")
                      .arg(CZyrZipReader::kMaxPackageBytes >> 20)},
        {.name = "a binary workbook cut short",
         .bytes = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0'),
         .size = 0,
         .fault = QStringLiteral("Sešit .xls je poškozený nebo neúplný: hlavička udává velikosti sektorů, které formát "
                                 "nezná (bajt 30 souboru).")},
    };
    COfficeTestExcel test;
    ASSERT_TRUE(test.excel.Start(true));
    for (const auto& c : files) {
        SCOPED_TRACE(c.name);
        // Every case gets the .xls name, yet the package rows expect the refusals of a package:
        // the content decides how a file is read, not its extension.
        const QString path = folder.filePath(QStringLiteral("soubor.xls"));
        WriteAll(path, c.bytes);
        if (c.size > 0) {
            // A sparse file: the cap is checked before anything is read.
            QFile file(path);
            ASSERT_TRUE(file.resize(c.size));
        }
        // Open reports a refusal by throwing, so reaching the next statement is itself the
        // failure. It is recorded without ending the test, and the remaining files are still
        // tried.
        try {
            test.excel.GetWorkbooks().Open(path);
            ADD_FAILURE() << "opened";
        } catch (const CZyrComError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.fault);
        }
    }
    test.excel.Quit();
}

// A binary workbook whose container or records do not read whole is refused as damaged, whatever part is out of shape:
// a file the office suite saved, changed, and the files its fuzz target found.
TEST(ZyrWorkbookRead, ABinaryWorkbookThatDoesNotReadWholeIsRefusedAsDamaged)
{
    const QString corpus =
        QString::fromUtf8(__FILE__).section(u'/', 0, -2) + QStringLiteral("/../../../fuzz/excel/xls-corpus/");
    const QByteArray saved = ReadAll(corpus + QStringLiteral("cells.xls"));
    ASSERT_FALSE(saved.isEmpty());
    const auto looped = [&saved] {
        // The directory's first sector is its own next in the allocation table.
        QByteArray bytes = saved;
        // Reads four bytes, lowest first, as the header and the allocation table store their
        // numbers. The casts through quint8 keep bytes of 0x80 and above from being extended as
        // negative values.
        const auto word = [&bytes](qsizetype at) {
            return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 |
                   quint32(quint8(bytes[at + 2])) << 16 | quint32(quint8(bytes[at + 3])) << 24;
        };
        // The header holds the directory's first sector at 0x30 and the first sector of the
        // allocation table at 0x4C.
        const quint32 directory = word(0x30);
        // Sector n starts at (n + 1) * 512, because the header fills the first 512 bytes, and each
        // table entry takes four. With the table in sector 0 and the directory in sector 8 this is
        // 512 + 32 = 544, the byte the looped row expects.
        const qsizetype entry = (qsizetype(word(0x4C)) + 1) * 512 + qsizetype(directory) * 4;
        // Puts the directory's own number into its entry, lowest byte first, so following the
        // chain comes back to the same sector for ever unless the reader notices.
        for (int i = 0; i < 4; ++i)
            bytes[entry + i] = char(directory >> (8 * i));
        return bytes;
    };
    // Each refusal names its reason and where it stands: a byte of the file or of the workbook's stream.
    const auto damaged = [](const char* reason, qint64 at, bool stream) {
        // Builds the whole sentence: damaged("sektor 8 leží za koncem souboru", 4608, false) ends
        // in "(bajt 4608 souboru)", and true would end it in "proudu sešitu".
        return QStringLiteral("Sešit .xls je poškozený nebo neúplný: %1 (bajt %2 %3).")
            .arg(QString::fromUtf8(reason))
            .arg(at)
            .arg(stream ? QStringLiteral("proudu sešitu") : QStringLiteral("souboru"));
    };
    // The positions of the sector faults follow from the sector number: sector 8 starts at 9 * 512
    // = 4608, sector 9 at 5120 and sector 117 at 118 * 512 = 60416. Faults inside records are
    // counted from the start of the workbook's stream instead.
    const struct
    {
        const char* name;
        QByteArray bytes;
        QString fault; // empty: read
    } files[] = {
        {"as saved", saved, QString()},
        {"cut in half", saved.left(saved.size() / 2), damaged("sektor 8 leží za koncem souboru", 4608, false)},
        {"a directory whose chain runs in a loop", looped(), damaged("řetěz sektorů se uzavírá do smyčky", 544, false)},
        // The fuzz target's finds, cut inside a sector.
        {"a directory where another sector lies", ReadAll(corpus + QStringLiteral("directory-elsewhere.xls")),
         damaged("sektor 9 leží za koncem souboru", 5120, false)},
        {"names out of shape", ReadAll(corpus + QStringLiteral("names-out-of-shape.xls")),
         damaged("sektor 9 leží za koncem souboru", 5120, false)},
        {"a string past its record", ReadAll(corpus + QStringLiteral("string-past-its-record.xls")),
         damaged("sdílený text 3 přesahuje svůj záznam", 1091, true)},
        // The list of allocation sectors goes on in the file's last sector, which is cut.
        {"the allocation list's last sector cut", ReadAll(corpus + QStringLiteral("cut-last-difat-sector.xls")),
         damaged("sektor 117 leží za koncem souboru", 60416, false)},
        // 64 sheets whose records all begin where the first one's do.
        {"sheets at one position", ReadAll(corpus + QStringLiteral("many-sheets-at-one-position.xls")),
         damaged("dva listy začínají na jednom místě", 2860, true)},
        // A cell record's length grown by 2048 bytes: read on from there, records of 46 rows go unread.
        {"a flipped record length", ReadAll(corpus + QStringLiteral("flipped-record-length.xls")),
         damaged("řádek 100 s buňkami nemá svůj záznam řádku", 28331, true)},
        // Row 151 says its cells end a column before its last cell.
        {"a row table that disagrees", ReadAll(corpus + QStringLiteral("row-table-disagrees.xls")),
         damaged("buňky řádku 151 nesouhlasí s jeho záznamem řádku", 28331, true)},
    };
    QTemporaryDir folder;
    for (const auto& c : files) {
        SCOPED_TRACE(c.name);
        // An empty input would be refused too, but would say nothing about the damage the row
        // describes, so the test stops here.
        ASSERT_FALSE(c.bytes.isEmpty());
        const QString path = folder.filePath(QStringLiteral("sesit.xls"));
        WriteAll(path, c.bytes);
        CZyrWorkbook book;
        QString fault;
        // The empty fault of the first row stands for success, so one field sets the expected
        // return value, the message and whether sheets are present.
        EXPECT_EQ(CZyrWorkbookXls::Read(path, book, &fault), c.fault.isEmpty());
        EXPECT_EQ(fault, c.fault);
        // Some faults stand deep in the stream, such as the one at byte 28331, after much has been
        // read. Even then the caller's book must hold nothing, not the rows read up to there.
        EXPECT_EQ(book.m_sheets.empty(), !c.fault.isEmpty()) << "a refused workbook gives no sheet";
        if (c.fault.isEmpty()) {
            // The sheet count is asserted before the first sheet is dereferenced.
            ASSERT_EQ(book.m_sheets.size(), 1u);
            EXPECT_EQ(ZyrFormulaBarText(CellOf(*book.m_sheets[0], QStringLiteral("A1"))), QStringLiteral("Název"));
        }
    }
}

// The workbook stream of a file the office suite saved, its sheet records written again: the sheet's record repeated
// (each at the position the place gives, from the sheet's own position after the records grew), bytes put between
// the workbook's first part and the first sheet, and bytes after the last.
QByteArray ForgedStream(const QByteArray& stream, int sheets, const std::function<qint64(qint64)>& place,
                        const QByteArray& between = {}, const QByteArray& after = {})
{
    // The bytes take in the record's four-byte head, two for the type and two for the length, so
    // the body starts at index 4.
    struct SRecord
    {
        quint16 type;
        QByteArray bytes;
    };
    std::vector<SRecord> globals;
    qsizetype at = 0;
    // Splits the workbook's first part into records, up to and including the one of type 0x000A.
    // The loop ends nowhere else, so the stream passed in must be whole and contain that record.
    while (true) {
        const quint16 type = quint16(quint8(stream[at]) | quint8(stream[at + 1]) << 8);
        const qsizetype length = quint8(stream[at + 2]) | quint8(stream[at + 3]) << 8;
        // The length in the head leaves out the head itself, hence the 4 added here and in the
        // step to the next record.
        globals.push_back({type, stream.mid(at, 4 + length)});
        at += 4 + length;
        if (type == 0x000A)
            break;
    }
    // The sheets' own records, carried over byte for byte.
    const QByteArray rest = stream.mid(at);
    // How far the sheets move: the bytes put between, plus one record's size for every repetition
    // beyond the first. For 64 sheets that is 63 records; for 0 sheets it is minus one record,
    // which the signed type allows.
    qsizetype grown = between.size();
    for (const SRecord& record : globals)
        grown += record.type == 0x0085 ? record.bytes.size() * (sheets - 1) : 0;
    QByteArray forged;
    for (const SRecord& record : globals) {
        if (record.type != 0x0085) {
            forged += record.bytes;
            continue;
        }
        // The first four bytes of the body hold the sheet's position in the stream, lowest byte
        // first. The shift is added before place is asked, so place returning its argument gives a
        // position that is right in the new stream.
        QByteArray bound = record.bytes;
        const qint64 position = place(qint64(quint32(quint8(bound[4]) | quint8(bound[5]) << 8 | quint8(bound[6]) << 16 |
                                                     quint32(quint8(bound[7])) << 24)) +
                                      grown);
        for (int i = 0; i < 4; ++i)
            bound[4 + i] = char(position >> (8 * i));
        // Every repetition carries the same position, which is how several sheets come to begin at
        // one place. With 0 sheets the record disappears.
        for (int i = 0; i < sheets; ++i)
            forged += bound;
    }
    return forged + between + rest + after;
}

// A workbook stream that does not read whole is refused with the reason of the check that holds it and the byte of
// the stream where the fault stands; each row is refused by its own check alone.
TEST(ZyrWorkbookRead, AWorkbookStreamThatDoesNotReadWholeIsRefusedWithItsReasonAndPosition)
{
    using namespace Qt::StringLiterals;
    const QString corpus =
        QString::fromUtf8(__FILE__).section(u'/', 0, -2) + QStringLiteral("/../../../fuzz/excel/xls-corpus/");
    // Takes the workbook's stream out of its container, so the positions in this test count from
    // the start of the stream and no sector check is involved.
    const CByteRead<QByteArray> stream =
        CZyrCompoundFile::Stream(ReadAll(corpus + QStringLiteral("cells.xls")), {QStringLiteral("Workbook")});
    ASSERT_TRUE(stream);
    const auto same = [](qint64 position) { return position; };
    const QByteArray asSaved = ForgedStream(*stream, 1, same);
    // With one sheet, nothing inserted and the position kept, the forging must give back the input
    // exactly. Otherwise the rows below could be refused for a slip of the helper.
    ASSERT_EQ(asSaved, *stream);
    // The bytes 09 08 open the workbook's part as well as the sheet's. Searching from byte 4
    // passes over the one at byte 0, and the assertion below also catches the -1 of a failed
    // search.
    const qint64 sheet = asSaved.indexOf(QByteArray::fromHex("0908"), 4);
    ASSERT_GT(sheet, 0);
    // The bytes of the sheet's record in the workbook's first part.
    const qint64 bound = ForgedStream(*stream, 2, same).size() - stream->size();
    // Changes the type in the first record's head and leaves everything after it as it was, so the
    // refusal has to come at byte 0.
    const QByteArray other = QByteArray::fromHex("0904") + stream->mid(2);
    // The positions follow from how the stream was changed. With 64 sheets the first one moves by
    // 63 records. With none, the fault stands at the four-byte closing record of the first part,
    // now at sheet - bound - 4. Four bytes put before the sheet begin where the sheet stood, so
    // both such rows name sheet. Of the two bytes after the end, the zero passes as padding and
    // the 7 is refused, hence size + 1.
    const struct
    {
        const char* name;
        QByteArray stream;
        QString reason; // empty: read
        qint64 position;
    } streams[] = {
        {"as saved", asSaved, QString(), 0},
        // All but padding after the one sheet's records: without the check each of them reads the same records again.
        {"many sheets at one position followed only by padding",
         ForgedStream(*stream, 64, same, {}, QByteArray(512, 0)), u"dva listy začínají na jednom místě"_s,
         sheet + 63 * bound},
        {"a stream of another format", other, u"proud nezačíná záznamem začátku sešitu známé verze"_s, 0},
        {"no sheet", ForgedStream(*stream, 0, same), u"sešit neuvádí žádný list"_s, sheet - bound - 4},
        {"a sheet inside the workbook's first part", ForgedStream(*stream, 1, [](qint64) { return 0; }),
         u"list začíná uvnitř první části sešitu"_s, 0},
        {"a sheet past the stream's end", ForgedStream(*stream, 1, [&](qint64) { return stream->size() + 100; }),
         u"list začíná za koncem proudu"_s, stream->size() + 100},
        {"data before the first sheet", ForgedStream(*stream, 1, same, QByteArray("\1\0\0\0", 4)),
         u"mezi první částí sešitu a prvním listem leží další data"_s, sheet},
        {"a sheet that does not begin with its start",
         ForgedStream(
             *stream, 1, [](qint64 p) { return p - 4; }, QByteArray(4, 0)),
         u"list nezačíná záznamem začátku listu"_s, sheet},
        {"data after the sheet's end", ForgedStream(*stream, 1, same, {}, QByteArray("\0\7", 2)),
         u"za koncovým záznamem listu následují další data"_s, stream->size() + 1},
    };
    for (const auto& c : streams) {
        SCOPED_TRACE(c.name);
        // Calls the sheet reader directly on the stream, with the same cell cap that the workbook
        // reader declares.
        const CByteRead<std::vector<std::unique_ptr<CZyrWorksheet>>> sheets =
            CZyrXlsSheets::Read(c.stream, CZyrWorkbookXls::kMaxCells);
        // An assertion, because the lines below use either the sheets or the refusal, and only one
        // of them is there.
        ASSERT_EQ(bool(sheets), c.reason.isEmpty());
        if (c.reason.isEmpty()) {
            EXPECT_EQ(sheets->size(), 1u);
            continue;
        }
        EXPECT_EQ(sheets.Refusal().reason, c.reason);
        EXPECT_EQ(sheets.Refusal().position, c.position);
        // These are faults of shape, so none may be reported as a limit that was exceeded.
        EXPECT_FALSE(sheets.Refusal().bLimit);
    }
}

// Damaged copies of workbooks the office suite saved, a bit flipped (half of them in a record's length) or the file
// cut, each listed with the rows the office suite reads of it (scripts/xls-damaged-corpus.py writes the list): each
// copy reads whole or is refused, never shorter.
TEST(ZyrWorkbookRead, ADamagedCopyOfAWorkbookReadsWholeOrIsRefusedNeverShorter)
{
    const QString data = QString::fromUtf8(__FILE__).section(u'/', 0, -2) + QStringLiteral("/data/");
    const QString corpus = data + QStringLiteral("../../../../fuzz/excel/xls-corpus/");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sesit.xls"));
    // The sheets and the last row of the first sheet; none, with the fault, for a refused file.
    const auto read = [&path](const QByteArray& bytes, QString& fault) -> std::optional<std::pair<size_t, int>> {
        // Each call writes its bytes over the same file, because the reader takes a path and not
        // bytes.
        WriteAll(path, bytes);
        CZyrWorkbook book;
        if (!CZyrWorkbookXls::Read(path, book, &fault))
            return std::nullopt;
        // A book that was read must have a sheet for front() to be valid; the tests above expect a
        // stream without sheets to be refused.
        return std::pair(book.m_sheets.size(), book.m_sheets.front()->LastRow());
    };
    QString fault;
    // Checks the lambda on a sound file first: 64 sheets, with the first one ending in row 1.
    EXPECT_EQ(read(ReadAll(corpus + QStringLiteral("libreoffice-sheets.xls")), fault), std::pair(size_t(64), 1));
    const QByteArray saved = ReadAll(data + QStringLiteral("libreoffice-1500-rows.xls"));
    const std::optional<std::pair<size_t, int>> whole = read(saved, fault);
    // This pair is the measure for every copy below, so the test ends here if the undamaged file
    // does not read as one sheet of 1500 rows.
    ASSERT_EQ(whole, std::pair(size_t(1), 1500));

    QFile list(data + QStringLiteral("libreoffice-1500-rows-damaged.txt"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    int copies = 0;
    int refused = 0;
    while (!list.atEnd()) {
        const QString line = QString::fromLatin1(list.readLine()).trimmed();
        const QStringList fields = line.split(u' ');
        // A line names the change, a byte offset, for a flip also the bit, and last the row count
        // of the office suite. Three fields are the least a cut needs, and they cover the bit
        // index read for a flip.
        ASSERT_GE(fields.size(), 3) << line.toStdString();
        SCOPED_TRACE(line.toStdString());
        // Starts again from the undamaged file, so each copy carries one change and not those of
        // the lines before it.
        QByteArray copy = saved;
        // The exclusive or turns over a single bit: bit 3 changes the byte by the mask 1 << 3 = 8.
        // Any other word in the first field cuts the file to the given length.
        if (fields[0] == u"flip")
            copy[fields[1].toLongLong()] = char(copy[fields[1].toLongLong()] ^ (1 << fields[2].toInt()));
        else
            copy.truncate(fields[1].toLongLong());
        ++copies;
        // The string is shared by all copies, and a message left from an earlier refusal would
        // satisfy the check that this one gave a reason.
        fault.clear();
        const std::optional<std::pair<size_t, int>> rows = read(copy, fault);
        if (!rows) {
            // A refusal is an accepted outcome whatever the office suite makes of the copy, so
            // refusals are counted but not compared with a fixed number.
            ++refused;
            EXPECT_FALSE(fault.isEmpty());
            continue;
        }
        // A copy that is accepted must match the undamaged file in full. The suite's own row count
        // appears in the message only and does not loosen the comparison.
        EXPECT_EQ(rows, whole) << "the office suite reads " << fields.back().toStdString() << " rows";
    }
    // An empty or shortened list would otherwise pass without having tested anything.
    EXPECT_GE(copies, 200);
    RecordProperty("refused", refused);
}

TEST(ZyrWorkbookRead, AWorkbookSavedByTheOfficeSuiteReadsBackAsXlsxAndAsXlsWithItsValues)
{
    SKIP_WITHOUT_OFFICE_SUITE();
    QTemporaryDir folder;
    CZyrWorkbook book;
    book.m_sheets.push_back(std::make_unique<CZyrWorksheet>(QStringLiteral("Osoby")));
    // A sheet whose name is a number: Item(2) further down must find it by its place, although it
    // is called "3".
    book.m_sheets.push_back(std::make_unique<CZyrWorksheet>(QStringLiteral("3")));
    CZyrWorksheet& sheet = *book.m_sheets[0];
    sheet.Enter(1, 1, QStringLiteral("Název"));
    sheet.Enter(1, 2, QStringLiteral("Počet"));
    sheet.Enter(1, 3, QStringLiteral("Podíl"));
    sheet.Enter(1, 4, QStringLiteral("Datum"));
    sheet.Enter(1, 5, QStringLiteral("Čas"));
    sheet.ApplyFormat({.firstRow = 1, .firstColumn = 1, .lastRow = 1, .lastColumn = 5},
                      {.bold = true, .fill = 0xFF0000});
    // The leading apostrophe enters the digits as text, so the zeros survive and the cell reads
    // back as 007 instead of 7.
    sheet.Enter(2, 1, QStringLiteral("'007"));
    sheet.Enter(2, 2, QStringLiteral("42"));
    sheet.Enter(2, 3, QStringLiteral("1,5"));
    sheet.ApplyFormat({.firstRow = 2, .firstColumn = 4, .lastRow = 2, .lastColumn = 4},
                      {.numberFormat = QStringLiteral("dd.mm.yyyy h:mm:ss")});
    // Assigning the cell replaces its format too, so the format is named again here.
    sheet.CellAt(2, 4) = Cell(EZyrCellKind::Number, 45352 + (10 * 60 + 15) / 1440.0, "dd.mm.yyyy h:mm:ss");
    sheet.CellAt(2, 5) = Cell(EZyrCellKind::Number, 0.75, "h:mm:ss");
    // Number formats the office suite saves as built-in ones, which a file names by number only.
    sheet.CellAt(2, 6) = Cell(EZyrCellKind::Number, 12.5, "0.00");
    sheet.CellAt(2, 7) = Cell(EZyrCellKind::Number, 0.25, "0%");
    sheet.CellAt(2, 8) = Cell(EZyrCellKind::Number, 1234567, "#,##0");
    sheet.Enter(3, 1, QStringLiteral("Žluťoučký kůň"));
    sheet.Enter(3, 3, QStringLiteral("=B2*2"));
    const QString ours = folder.filePath(QStringLiteral("nas.xlsx"));
    ASSERT_TRUE(CZyrWorkbookXlsx::Write(book, ours));

    // The .xlsx pass goes through the suite as well, so both passes read files as another program
    // writes them and not as this one does.
    for (const QString& format : {QStringLiteral("xlsx"), QStringLiteral("xls")}) {
        SCOPED_TRACE(format.toStdString());
        QString error;
        const std::optional<QByteArray> converted =
            CZyrOfficeConverter::Convert(ReadAll(ours), QStringLiteral("xlsx"), format, error);
        ASSERT_TRUE(converted) << error.toStdString();
        const QString path = folder.filePath(QStringLiteral("sada.") + format);
        WriteAll(path, *converted);
        // A new application for each format, so the workbook opened in the first pass cannot
        // affect the second.
        COfficeTestExcel test;
        ASSERT_TRUE(test.excel.Start(true));
        CZyrExcelWorkbook workbook = test.excel.GetWorkbooks().Open(path);
        CZyrExcelSheets sheets = workbook.Sheets();
        ASSERT_EQ(sheets.Count(), 2);
        EXPECT_EQ(sheets.Item(2).GetName(), QStringLiteral("3"));
        CZyrExcelWorksheet read = sheets.Item(1);
        EXPECT_EQ(read.GetName(), QStringLiteral("Osoby"));
        const bool xls = format == u"xls";
        const std::pair<const char*, const char*> cells[] = {
            {"A1", "Název"},
            {"E1", "Čas"},
            {"A2", "007"},
            {"B2", "42"},
            {"C2", "1,5"},
            {"D2", "1.3.2024 10:15:00"},
            {"E2", "18:00:00"},
            {"A3", "Žluťoučký kůň"},
            // A binary workbook gives the value of a formula, not its text.
            {"C3", xls ? "84" : "=B2*2"},
            {"B3", ""},
        };
        for (const auto& [address, formulaBar] : cells)
            EXPECT_EQ(read.Range(QString::fromLatin1(address)).GetFormulaR1C1(), QString::fromUtf8(formulaBar))
                << address;
        // B2 holds 42, so the formula shows 84 in both formats, though only the .xlsx file still
        // gives its text in the formula bar.
        EXPECT_EQ(read.Range(QStringLiteral("C3")).GetText(), QStringLiteral("84"));
        // Either shows the cell in its own number format.
        EXPECT_EQ(read.Range(QStringLiteral("D2")).GetText(), QStringLiteral("01.03.2024 10:15:00"));
        // In the sheet 12.5 becomes 12,50 and 0.25 becomes 25%, and the groups of 1234567 are
        // parted by no-break spaces. A format number the reader did not know would leave the bare
        // value.
        const std::pair<const char*, const char*> shown[] = {
            {"F2", "12,50"}, {"G2", "25%"}, {"H2", "1\u00a0234\u00a0567"}};
        for (const auto& [address, text] : shown)
            EXPECT_EQ(read.Range(QString::fromLatin1(address)).GetText(), QString::fromUtf8(text)) << address;
        // Bold and fill of the header are compared for .xlsx alone; for .xls this test covers
        // values and number formats.
        if (!xls) {
            const CZyrCell header = CellOf(*read.Model(), QStringLiteral("B1"));
            EXPECT_EQ(header.format.bold, true);
            EXPECT_EQ(header.format.fill, 0xFF0000u);
        }
        test.excel.Quit();
    }
}

// A formula cell of a binary workbook saved by the office suite reads as the value the file keeps of it, as the sheet
// shows it: a number, a text of either width and of any length, a truth value, a date-time in its cell's format, an
// empty text as an empty cell, and an error value marked as one.
TEST(ZyrWorkbookRead, AFormulaOfABinaryWorkbookReadsAsTheValueItShows)
{
    SKIP_WITHOUT_OFFICE_SUITE();
    struct Case
    {
        const char* formula;
        QString shown; // in the formula bar
        EZyrCellKind kind;
        bool error;
    };
    // A case's place in this list is its row in the sheet, and the sixth row gets the date format
    // below, so a case put in before the date would need that row changed. REPT makes a text of
    // 600 characters, which no one-byte length could count.
    const Case cases[] = {
        {"=2*21", QStringLiteral("42"), EZyrCellKind::Number, false},
        {"=\"Org \"&\"Vzorec\"", QStringLiteral("Org Vzorec"), EZyrCellKind::Text, false},
        {"=\"Žluťoučký \"&\"kůň\"", QStringLiteral("Žluťoučký kůň"), EZyrCellKind::Text, false},
        {"=REPT(\"ab\",300)", QStringLiteral("ab").repeated(300), EZyrCellKind::Text, false},
        {"=1>0", QStringLiteral("PRAVDA"), EZyrCellKind::Boolean, false},
        {"=DATE(2024,3,1)+TIME(10,15,0)", QStringLiteral("1.3.2024 10:15:00"), EZyrCellKind::Number, false},
        {"=\"\"", QString(), EZyrCellKind::Empty, false},
        {"=1/0", QStringLiteral("#DIV/0!"), EZyrCellKind::Text, true},
        {"=NA()", QStringLiteral("#N/A"), EZyrCellKind::Text, true},
    };
    CZyrWorkbook book;
    book.m_sheets.push_back(std::make_unique<CZyrWorksheet>(QStringLiteral("Osoby")));
    // The formulas go on the second sheet, so reading them also depends on finding where that
    // sheet's records begin.
    book.m_sheets.push_back(std::make_unique<CZyrWorksheet>(QStringLiteral("Vzorce")));
    CZyrWorksheet& sheet = *book.m_sheets[1];
    // A shared text longer than a record, which the file continues in further ones.
    const QString longText = QStringLiteral("Žluťoučký kůň ").repeated(700) + QStringLiteral("x").repeated(5000);
    // The text has 14 * 700 + 5000 = 14800 characters, well over the 8224 bytes one record of the
    // format can carry. It starts with letters that need two bytes each and ends in a long run
    // that would fit in one.
    sheet.Enter(1, 3, longText);
    for (int row = 1; row <= int(std::size(cases)); ++row) {
        // The row number is entered as text beside each formula, so a shifted row is noticed even
        // where the result itself is empty.
        sheet.Enter(row, 1, QStringLiteral("'") + QString::number(row));
        sheet.Enter(row, 2, QString::fromUtf8(cases[row - 1].formula));
    }
    // Without a date format the sixth formula would read as a plain number of about 45352.427.
    sheet.ApplyFormat({.firstRow = 6, .firstColumn = 2, .lastRow = 6, .lastColumn = 2},
                      {.numberFormat = QStringLiteral("dd.mm.yyyy h:mm:ss")});
    QTemporaryDir folder;
    const QString ours = folder.filePath(QStringLiteral("vzorce.xlsx"));
    ASSERT_TRUE(CZyrWorkbookXlsx::Write(book, ours));
    QString error;
    const std::optional<QByteArray> converted =
        CZyrOfficeConverter::Convert(ReadAll(ours), QStringLiteral("xlsx"), QStringLiteral("xls"), error);
    ASSERT_TRUE(converted) << error.toStdString();
    const QString path = folder.filePath(QStringLiteral("vzorce.xls"));
    WriteAll(path, *converted);

    CZyrWorkbook read;
    QString fault;
    ASSERT_TRUE(CZyrWorkbookXls::Read(path, read, &fault)) << fault.toStdString();
    ASSERT_EQ(read.m_sheets.size(), 2u);
    const CZyrWorksheet& formulas = *read.m_sheets[1];
    EXPECT_EQ(formulas.m_strName, QStringLiteral("Vzorce"));
    for (int row = 1; row <= int(std::size(cases)); ++row) {
        const Case& c = cases[row - 1];
        SCOPED_TRACE(c.formula);
        const CZyrCell* label = formulas.Find(row, 1);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text, QString::number(row));
        const CZyrCell* cell = formulas.Find(row, 2);
        // The formula with an empty result may leave no cell at all. A default cell then takes its
        // place, so "no cell" and "an empty cell" pass the same checks.
        const CZyrCell value = cell ? *cell : CZyrCell();
        EXPECT_EQ(value.kind, c.kind);
        EXPECT_EQ(ZyrFormulaBarText(value), c.shown);
        // The error text alone would not do: "#N/A" could also be typed as ordinary text, and the
        // flag tells the two apart.
        EXPECT_EQ(value.bError, c.error);
        // What the exchange takes of it: the value, or nothing for an error.
        EXPECT_EQ(ZyrValueCell(value).has_value(), !c.error);
    }
    const CZyrCell* continued = formulas.Find(1, 3);
    ASSERT_TRUE(continued);
    // Compared whole, so a character lost or doubled where the text passes from one record to the
    // next would show.
    EXPECT_EQ(continued->text, longText);
}

} // namespace ZYR_UNITY_ID
} // namespace
