/*
 * Forges binary workbook streams byte by byte and checks that the reader accepts the sound one and
 * refuses each damaged one with the expected reason and position. Small builders make single
 * records, and Workbook joins them into a stream while noting where each sheet record starts, so
 * the expected positions are computed rather than typed in. The damaged streams differ from the
 * readable one in as little as possible, which ties each refusal to one fault. Two further tests
 * cover the limit on cells and the checks made on the file itself. Rows and columns count from 0
 * in the records, but from 1 in the cells and messages of the reader.
 */
#include "framework/document/ZyrXlsSheets.h"

#include "framework/document/ZyrWorkbook.h"
#include "framework/document/ZyrWorkbookXls.h"
#include "framework/document/testkit/PackageFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Low byte first, as the stream stores its numbers: 0x0809 becomes 09 08. The shift and the casts
// make the result independent of the machine's own byte order.
QByteArray U16(quint16 value)
{
    QByteArray bytes(2, 0);
    bytes[0] = char(value);
    bytes[1] = char(value >> 8);
    return bytes;
}

// The low half comes first, so 0x12345678 becomes 78 56 34 12.
QByteArray U32(quint32 value)
{
    return U16(quint16(value)) + U16(quint16(value >> 16));
}

// A 4-byte header, the type and the length of the data, then the data. The length is cut to 16
// bits, so the data must stay below 65536 bytes for the header to be true.
QByteArray Record(quint16 type, const QByteArray& data)
{
    return U16(type) + U16(quint16(data.size())) + data;
}

// A start record of the newer format, of the workbook's first part (5) or of a worksheet (0x10).
QByteArray Bof(quint16 part, quint16 version = 0x0600)
{
    return Record(0x0809, U16(version) + U16(part) + QByteArray(12, 0));
}

const QByteArray kEof = Record(0x000A, {});

// The end row and end column are one past the last, so (0, 1, 0, 1) describes a sheet with a
// single cell at row 0, column 0.
QByteArray Dimensions(quint32 firstRow, quint32 endRow, quint16 firstColumn, quint16 endColumn)
{
    return Record(0x0200, U32(firstRow) + U32(endRow) + U16(firstColumn) + U16(endColumn) + U16(0));
}

// A row record: the row (from 0), its first column and the one after its last.
QByteArray Row(quint16 row, quint16 first, quint16 end)
{
    return Record(0x0208, U16(row) + U16(first) + U16(end) + QByteArray(10, 0));
}

// The 6 bytes that open a cell record: row, column and format, with the format left at 0. A run of
// cells states its row and first column once, so the tests take only the first 4 bytes for it.
QByteArray Place(quint16 row, quint16 column)
{
    return U16(row) + U16(column) + U16(0);
}

// A number cell whose compressed value is the whole number.
QByteArray Rk(quint16 row, quint16 column, qint32 value)
{
    // The value sits above two flag bits, and the 0x02 marks it as a whole number: 42 becomes 42 *
    // 4 + 2 = 170. The shift leaves 30 bits for the value.
    return Record(0x027E, Place(row, column) + U32(quint32(value) << 2 | 0x02));
}

// A workbook stream of one worksheet: the first part with its extra records and the sheet's record (its name's
// length as given, the name's own when none is), then the sheet's records between its start and its end record.
struct SForged
{
    QByteArray stream;
    // The position of each of the sheet's records and of its end record.
    std::vector<qint64> at;
    // Also the place where faults are reported that show only after the whole sheet has been read.
    qint64 end = 0;
};

// Only the length byte follows nameLength; the name itself stays 5 bytes long, so a length of 10
// points past the end of its record. The extra globals go in before the sheet's record, which puts
// the first of them right behind the start record.
SForged Workbook(const std::vector<QByteArray>& records, const std::vector<QByteArray>& globals = {},
                 int nameLength = -1)
{
    const QByteArray name = "List1";
    const auto bound = [&](quint32 position) {
        return Record(0x0085, U32(position) + QByteArray(2, 0) + char(nameLength < 0 ? name.size() : nameLength) +
                                  char(0) + name);
    };
    QByteArray first = Bof(5);
    for (const QByteArray& record : globals)
        first += record;
    SForged forged;
    // The sheet's record has to state where the sheet starts, yet it lies before the sheet itself.
    // Its size does not depend on the position it holds, so a trial record with 0 gives the
    // length: without globals 20 + 17 + 4 = 41.
    const quint32 sheet = quint32(first.size() + bound(0).size() + kEof.size());
    forged.stream = first + bound(sheet) + kEof + Bof(0x10);
    for (const QByteArray& record : records) {
        // Noted before the record is appended, so it is the offset of the record's header. Without
        // globals the first one is 41 + 20 = 61.
        forged.at.push_back(forged.stream.size());
        forged.stream += record;
    }
    forged.end = forged.stream.size();
    forged.stream += kEof;
    return forged;
}

// The sheet's records that read: its dimensions, its row and its one cell.
std::vector<QByteArray> Readable()
{
    return {Dimensions(0, 1, 0, 1), Row(0, 0, 1), Rk(0, 0, 42)};
}

// A workbook stream out of shape is refused by the check that holds it, with its reason and the byte of the stream
// where the fault stands; each row is refused by its own check alone (deleting the check fails the row).
TEST(ZyrXlsSheetsTest, AStreamOutOfShapeIsRefusedByItsOwnCheckWithItsReasonAndPosition)
{
    const SForged readable = Workbook(Readable());
    // The length of the start record, 20 bytes, and so also the offset of whatever record comes
    // next: the first extra global, or the sheet's record when there is none.
    const qint64 globals = Bof(5).size();
    const auto cut = [](QByteArray bytes, qsizetype count) {
        bytes.chop(count);
        return bytes;
    };
    // Inserts before the given index, so the new record's own position is found at the same index
    // of the result: 1 puts it ahead of the row, 2 ahead of the cell.
    const auto withRecord = [](int at, const QByteArray& record) {
        std::vector<QByteArray> records = Readable();
        records.insert(records.begin() + at, record);
        return Workbook(records);
    };
    const SForged rowsFirst = Workbook({Row(0, 0, 1), Dimensions(0, 1, 0, 1), Rk(0, 0, 42)});
    const SForged twoDimensions = withRecord(1, Dimensions(0, 1, 0, 1));
    // 4 bytes of data where a whole dimensions record has 14.
    const SForged shortDimensions = Workbook({Record(0x0200, U32(0)), Rk(0, 0, 42)});
    const SForged shortRow = withRecord(1, Record(0x0208, U16(0) + U16(0)));
    const SForged rowTwice = withRecord(2, Row(0, 0, 1));
    // One entry of a run: 2 bytes of format and 4 of value, 6 in all.
    const QByteArray oneRk = U16(0) + U32(42 << 2 | 0x02);
    // A run of no cells, whose last column is the one before its first: only its length refuses it.
    const SForged shortRun = withRecord(2, Record(0x00BD, U16(0) + U16(1) + U16(0)));
    // Row, first column and last column take 6 bytes, and the rest must divide into entries of 6.
    // Here 9 bytes remain, one entry and 3 stray bytes, while the last column is right for one
    // cell.
    const SForged brokenRun = withRecord(2, Record(0x00BD, Place(0, 0).left(4) + oneRk + QByteArray(3, 0) + U16(0)));
    // One entry starting at column 0 must end at column 0, but the record says 5. Its length is
    // right, so only the comparison of the columns can refuse it.
    const SForged runEndsElsewhere = withRecord(2, Record(0x00BD, Place(0, 0).left(4) + oneRk + U16(5)));
    // Puts the faulty cell ahead of the good one, at index 2. It also serves the records that are
    // long enough but refer to something that is not there.
    const auto shortCell = [&](quint16 type, const QByteArray& data) { return withRecord(2, Record(type, data)); };
    // A blank cell, which holds nothing after its format.
    const SForged noFormat = shortCell(0x0201, U16(0) + U16(0));
    // A number takes 8 bytes after the place; this one has 4.
    const SForged numberWithoutValue = shortCell(0x0203, Place(0, 0) + U32(0));
    const SForged rkWithoutValue = shortCell(0x027E, Place(0, 0) + U16(0));
    const SForged sharedWithoutIndex = shortCell(0x00FD, Place(0, 0) + U16(0));
    const SForged truthWithoutKind = shortCell(0x0205, Place(0, 0) + QByteArray(1, 1));
    const SForged formulaWithoutOptions = shortCell(0x0006, Place(0, 0) + QByteArray(8, 0));
    // Announces 10 characters and brings 2.
    const SForged textPastRecord = shortCell(0x0204, Place(0, 0) + U16(10) + char(0) + "ab");
    // The record itself is complete; the fault is that this workbook has no table of shared texts,
    // so not even index 0 exists.
    const SForged unknownShared = shortCell(0x00FD, Place(0, 0) + U32(0));
    // In this and the next five streams each record is sound by itself and only the sheet as a
    // whole disagrees, so the fault is expected at the end record and not at the record that
    // caused it.
    const SForged rowsPastDimensions = Workbook({Dimensions(0, 3, 0, 1), Rk(0, 0, 42)});
    const SForged rowsBeforeDimensions = Workbook({Dimensions(1, 2, 0, 1), Rk(0, 0, 1), Rk(1, 0, 2)});
    const SForged cellLeftOfDimensions = Workbook({Dimensions(0, 1, 1, 2), Rk(0, 0, 42)});
    const SForged cellRightOfDimensions = Workbook({Dimensions(0, 1, 0, 1), Rk(0, 1, 42)});
    // The second row's record promises column 0, but no cell follows for it. The dimensions cover
    // both rows, so they do not give the sheet away first.
    const SForged rowWithoutCells = Workbook({Dimensions(0, 2, 0, 1), Row(0, 0, 1), Row(1, 0, 1), Rk(0, 0, 42)});
    const SForged emptyRowOverCells = Workbook({Dimensions(0, 1, 0, 1), Row(0, 0, 0), Rk(0, 0, 42)});
    const SForged nameLonger = Workbook(Readable(), {}, 10);
    const SForged formatPastRecord = Workbook(Readable(), {Record(0x041E, U16(164) + U16(20) + char(0) + "0.0")});
    // Claims 1000 texts and ends without holding any. The next stream breaks off even before its
    // second count; both are expected to give the same reason, 4 bytes on from the record's start,
    // where its data begin.
    const SForged moreStrings = Workbook(Readable(), {Record(0x00FC, U32(1000) + U32(1000))});
    const SForged shortStrings = Workbook(Readable(), {Record(0x00FC, U32(1))});
    QByteArray pastPart = readable.stream;
    // The last 4 bytes are the end record's header, and the second from the end is the low byte of
    // its length. The record now claims 16 bytes of data where the stream has none left, so the
    // fault is expected right behind the header, at the stream's end.
    pastPart[pastPart.size() - 2] = 0x10;
    const struct
    {
        const char* name;
        QByteArray stream;
        QString reason; // empty: read
        qint64 position;
        // None of the rows sets it, so all run with room for 4194304 cells and the limit cannot be
        // what refuses them.
        qint64 cap = (4LL << 20);
    } streams[] = {
        {"as forged", readable.stream, QString(), 0},
        {"an empty stream", QByteArray(), u"proud nezačíná záznamem začátku sešitu známé verze"_s, 0},
        {"a start record of an older version", Bof(5, 0x0400) + readable.stream.mid(globals),
         u"proud nezačíná záznamem začátku sešitu známé verze"_s, 0},
        {"a start record without its version", Record(0x0809, {}) + readable.stream.mid(globals),
         u"proud nezačíná záznamem začátku sešitu známé verze"_s, 0},
        {"a sheet without its end record", cut(readable.stream, 4), u"část končí bez svého koncového záznamu"_s,
         readable.end},
        {"a record longer than its part", pastPart, u"záznam přesahuje konec části, ve které leží"_s,
         readable.stream.size()},
        {"a sheet name longer than its record", nameLonger.stream, u"název listu přesahuje svůj záznam"_s, globals},
        {"a number format longer than its record", formatPastRecord.stream, u"formát čísla přesahuje svůj záznam"_s,
         globals},
        {"more shared texts than their table holds", moreStrings.stream,
         u"tabulka sdílených textů uvádí více textů, než pojme"_s, globals + 4},
        {"a shared-text table cut short", shortStrings.stream, u"tabulka sdílených textů uvádí více textů, než pojme"_s,
         globals + 4},
        {"a row before the dimensions", rowsFirst.stream, u"list uvádí řádky a buňky dříve než své rozměry"_s,
         rowsFirst.at[0]},
        {"the dimensions twice", twoDimensions.stream, u"list uvádí své rozměry dvakrát"_s, twoDimensions.at[1]},
        {"dimensions cut short", shortDimensions.stream, u"záznam rozměrů listu je neúplný"_s, shortDimensions.at[0]},
        {"a row record cut short", shortRow.stream, u"záznam řádku je neúplný nebo uvádí řádek podruhé"_s,
         shortRow.at[1]},
        {"a row given twice", rowTwice.stream, u"záznam řádku je neúplný nebo uvádí řádek podruhé"_s, rowTwice.at[2]},
        {"a run of cells cut short", shortRun.stream, u"záznam řady buněk je neúplný nebo nesouhlasí sám se sebou"_s,
         shortRun.at[2]},
        {"a run of cells of a broken length", brokenRun.stream,
         u"záznam řady buněk je neúplný nebo nesouhlasí sám se sebou"_s, brokenRun.at[2]},
        {"a run of cells whose last column disagrees", runEndsElsewhere.stream,
         u"záznam řady buněk je neúplný nebo nesouhlasí sám se sebou"_s, runEndsElsewhere.at[2]},
        {"a cell without its format", noFormat.stream, u"záznam buňky je neúplný"_s, noFormat.at[2]},
        {"a number without its value", numberWithoutValue.stream, u"záznam buňky je neúplný"_s,
         numberWithoutValue.at[2]},
        {"a compressed number without its value", rkWithoutValue.stream, u"záznam buňky je neúplný"_s,
         rkWithoutValue.at[2]},
        {"a shared text's cell without its index", sharedWithoutIndex.stream, u"záznam buňky je neúplný"_s,
         sharedWithoutIndex.at[2]},
        {"a truth value without its kind", truthWithoutKind.stream, u"záznam buňky je neúplný"_s,
         truthWithoutKind.at[2]},
        {"a formula without its options", formulaWithoutOptions.stream, u"záznam buňky je neúplný"_s,
         formulaWithoutOptions.at[2]},
        {"a cell's text longer than its record", textPastRecord.stream, u"text buňky přesahuje svůj záznam"_s,
         textPastRecord.at[2]},
        {"a shared text the workbook does not have", unknownShared.stream,
         u"buňka odkazuje na sdílený text, který sešit nemá"_s, unknownShared.at[2]},
        {"rows ending before the dimensions' end", rowsPastDimensions.stream,
         u"řádky listu nesouhlasí s jeho rozměry"_s, rowsPastDimensions.end},
        {"a row before the dimensions' first", rowsBeforeDimensions.stream, u"řádky listu nesouhlasí s jeho rozměry"_s,
         rowsBeforeDimensions.end},
        {"a cell left of the dimensions", cellLeftOfDimensions.stream, u"buňky řádku 1 leží mimo rozměry listu"_s,
         cellLeftOfDimensions.end},
        {"a cell right of the dimensions", cellRightOfDimensions.stream, u"buňky řádku 1 leží mimo rozměry listu"_s,
         cellRightOfDimensions.end},
        {"a row record whose cells are not there", rowWithoutCells.stream,
         u"buňky řádku 2 nesouhlasí s jeho záznamem řádku"_s, rowWithoutCells.end},
        {"an empty row record over cells", emptyRowOverCells.stream,
         u"buňky řádku 1 nesouhlasí s jeho záznamem řádku"_s, emptyRowOverCells.end},
    };
    for (const auto& c : streams) {
        SCOPED_TRACE(c.name);
        const CByteRead<std::vector<std::unique_ptr<CZyrWorksheet>>> sheets = CZyrXlsSheets::Read(c.stream, c.cap);
        ASSERT_EQ(bool(sheets), c.reason.isEmpty()) << (sheets ? QString() : sheets.Refusal().reason).toStdString();
        if (c.reason.isEmpty()) {
            ASSERT_EQ(sheets->size(), 1u);
            EXPECT_EQ(sheets->front()->m_cells.size(), 1u);
            // Row 0 and column 0 of the stream are row 1 and column 1 of the sheet.
            const CZyrCell* cell = sheets->front()->Find(1, 1);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->number, 42.0);
            continue;
        }
        EXPECT_EQ(sheets.Refusal().reason, c.reason);
        EXPECT_EQ(sheets.Refusal().position, c.position);
        // A malformed stream must not be reported as a limit of the program; the next test covers
        // the opposite case.
        EXPECT_FALSE(sheets.Refusal().bLimit);
    }
}

// A workbook of more cells than the cap is refused as a limit of the program's, at the sheet that goes over it.
TEST(ZyrXlsSheetsTest, MoreCellsThanTheCapAreRefusedAsALimitAtTheirSheet)
{
    const SForged forged = Workbook({Dimensions(0, 2, 0, 1), Rk(0, 0, 1), Rk(1, 0, 2)});
    // Two cells under a cap of 2 still read, so the cap is the highest count allowed, not the
    // first one refused.
    ASSERT_TRUE(CZyrXlsSheets::Read(forged.stream, 2));
    const CByteRead<std::vector<std::unique_ptr<CZyrWorksheet>>> sheets = CZyrXlsSheets::Read(forged.stream, 1);
    ASSERT_FALSE(sheets);
    EXPECT_EQ(sheets.Refusal().reason, u"Sešit má více než 1 buněk, a tolik jich sešit programu nepotřebuje."_s);
    // The position is that of the sheet's start record, which lies one record of 20 bytes before
    // the first of the sheet's own: 61 - 20 = 41.
    EXPECT_EQ(sheets.Refusal().position, forged.at[0] - Bof(0x10).size());
    EXPECT_TRUE(sheets.Refusal().bLimit);
}

// A file that is no binary workbook, or one larger than the cap, is refused before its container is read.
TEST(ZyrXlsSheetsTest, AFileThatIsNoBinaryWorkbookOrIsOverTheCapIsRefusedBeforeItIsRead)
{
    QTemporaryDir folder;
    const QByteArray signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    const struct
    {
        const char* name;
        QByteArray bytes; // none: no file
        qint64 size;      // a sparse file of the size, when not 0
        QString fault;
    } files[] = {
        {"no file", QByteArray(), 0, u"Soubor nelze přečíst."_s},
        {"a text file", "Nazev;Kod\nA;1\n", 0, u"Soubor není sešit ve formátu .xlsx ani .xls."_s},
        {"a container over the cap", signature, CZyrWorkbookXls::kMaxFileBytes + 1,
         u"Soubor je větší než 256 MB, které sešit smí mít."_s},
    };
    for (const auto& c : files) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("sesit.xls"));
        // The cases share one path, so what an earlier one left must go; otherwise the case
        // without a file could find one.
        QFile::remove(path);
        if (!c.bytes.isEmpty())
            WriteAll(path, c.bytes);
        if (c.size > 0) {
            // Growing the file keeps the signature at its start and adds the rest without writing
            // 256 MB of data. The size is one byte over the cap, the smallest that must be
            // refused.
            QFile file(path);
            ASSERT_TRUE(file.resize(c.size));
        }
        CZyrWorkbook book;
        QString fault;
        EXPECT_FALSE(CZyrWorkbookXls::Read(path, book, &fault));
        EXPECT_EQ(fault, c.fault);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
