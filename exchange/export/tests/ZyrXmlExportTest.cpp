/*
 * Runs the exporter on real databases and checks the result as values decoded by a separate XML
 * parser, as raw bytes, and as the set of files left in the folder. Small subclasses steer a run
 * through CanExportTable() and CanExportRecord(), to refuse rows or to commit other data between
 * two of them. Failure tests inject database and disk errors and compare the thrown text, which
 * lists the steps from the outermost inwards. Snapshot tests write from a second connection while
 * the export reads. The last suite adds key pairs and repeats decryption and signature checks with
 * the openssl tool, so the exporter is not measured by its own code.
 */
#include "exchange/crypto/ZyrNstFile.h"
#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/export/tests/ExportFixture.h"
#include "exchange/import/ZyrHeaderFile.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/platform/FileFaultInjection.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/core/ZyrCryptFunction.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QRegularExpression>
#include <cstring>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A name for the suite and nothing more; the databases come in through the macro at the end.
class ZyrXmlExportTest : public ExportTest
{
};

// The profile of the whole database without its stamp, so that a test sees only the exporter.
class CPlainExport : public CQelXmlExportNamed<CZyrXmlExport, kQelExportAll>
{
};

// A progress window that asks to cancel once its text names the row count given.
class CCancelAt : public CZyrProgressCallback
{
public:
    // Takes the ending to wait for, such as "(200)". The progress text is matched by its end, so
    // the words before the count do not matter.
    explicit CCancelAt(QString rows) : m_strRows(std::move(rows)) {}
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    int SetPos(int) override { return 0; }
    int StepIt() override { return 0; }
    // The request is kept once raised: a later text with another count must not withdraw it before
    // the exporter has asked.
    void SetText(const QString& text) override { m_bCancel = m_bCancel || text.endsWith(m_strRows); }
    // Reading the request also clears it, so one match gives one cancel.
    bool TakeCancel() override { return std::exchange(m_bCancel, false); }
    void SetCancelShown(bool) override {}

private:
    QString m_strRows;
    bool m_bCancel = false;
};

// The ODBC timestamp escape, which lets the same literal serve both databases.
const QString kTs = u"{ts '%1'}"_s;

TEST_P(ZyrXmlExportTest, EveryValueKindIsWrittenInItsFormAndReadsBack)
{
    // Block mode: a table without binary columns.
    Exec(u"INSERT INTO ExpHodn (nExpHodn, gExpHodn, nUzlu, TextHodn, CisloHodn, DatHodn, RealHodn) VALUES "
         "(1, 'H1', 1, 'a < b & c > \"d\" ''e''', 7, %1, 0.5), "
         "(2, 'H2', 1, '%2', 7.25, %3, -742345.678912), "
         "(3, 'H3', NULL, 'konec  \t ', 7.5, %4, NULL), "
         "(4, 'H4', NULL, NULL, NULL, NULL, NULL)"_s.arg(
             kTs.arg(u"2010-03-05 14:05:09"_s), QString(250, u'x') + QString(50, u'y'),
             kTs.arg(u"2010-03-05 00:00:00"_s), kTs.arg(u"9999-12-31 00:00:00"_s)));
    // Texts that Windows-1250 lacks and line ends go in as references.
    Exec(u"UPDATE ExpHodn SET TextHodn = 'Ωmega €\r\nřádek' WHERE nExpHodn = 4"_s);
    // Single mode: binary columns, whose values travel as Base64.
    const QByteArray bytes49 = QByteArray::fromHex("000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F"
                                                   "202122232425262728292A2B2C2D2E2F30");
    Exec(u"INSERT INTO ExpSoub (nExpSoub, gExpSoub, nUzlu, PopisSoub, DatSoub, RealSoub) VALUES "
         "(1, 'S1', 1, 'konec   ', %1, -742345.678912), (2, 'S2', 1, NULL, %2, 742345.678), "
         "(3, 'S3', 1, NULL, NULL, NULL), (4, 'S4', 1, NULL, NULL, NULL)"_s.arg(kTs.arg(u"2010-03-05 00:00:00"_s),
                                                                                kTs.arg(u"2010-03-05 14:05:09"_s)));
    // Lengths chosen around the Base64 line of 64 characters: 1 byte gives 4 characters with
    // padding, 3 bytes give 4 without, 48 bytes fill one line exactly, and 49 bytes need a second
    // line of 4.
    const QList<QByteArray> contents = {bytes49.left(1), bytes49.left(3), bytes49.left(48), bytes49};
    // Row i + 1 gets content i, the order in which the encoded values are later expected. The
    // bytes are bound as a parameter, so no text literal has to carry a zero byte.
    for (int i = 0; i < contents.size(); ++i) {
        COdbcStatement update(Db());
        update.Prepare(u"UPDATE ExpSoub SET ObsahSoub = ? WHERE nExpSoub = %1"_s.arg(i + 1));
        update.BindParameter(1, contents[i]);
        update.Execute();
    }

    CPlainExport exporter;
    ASSERT_EQ(Run(exporter, u"ExpHodn;ExpSoub"_s), QString());
    const CTransferRead read = Read();
    struct Case
    {
        const char* title;
        QString table;
        QString key;
        QString column;
        QString expected;
    };
    // The two tables take different reading paths, and the results differ. Block mode cuts 250 "x"
    // and 50 "y" to 255 characters, leaving 5 "y", strips trailing white space and writes midnight
    // as a bare date. Single mode keeps "konec" with its three blanks and writes midnight as
    // 0:00:00.
    const Case cases[] = {
        {"escaped text", "ExpHodn", "1", "TextHodn", "a < b & c > \"d\" 'e'"},
        {"block text cut to 255 characters", "ExpHodn", "2", "TextHodn", QString(250, u'x') + QString(5, u'y')},
        {"trailing white space removed", "ExpHodn", "3", "TextHodn", "konec"},
        {"characters outside the code page and a line end", "ExpHodn", "4", "TextHodn", "Ωmega €\r\nřádek"},
        {"decimal 7 at scale 2", "ExpHodn", "1", "CisloHodn", "7"},
        {"decimal 7.25", "ExpHodn", "2", "CisloHodn", "7.25"},
        {"decimal 7.5", "ExpHodn", "3", "CisloHodn", "7.5"},
        {"NULL decimal", "ExpHodn", "4", "CisloHodn", ""},
        {"date and time", "ExpHodn", "1", "DatHodn", "5.3.2010 14:05:09"},
        {"block midnight as the date alone", "ExpHodn", "2", "DatHodn", "5.3.2010"},
        {"empty date 31.12.9999", "ExpHodn", "3", "DatHodn", ""},
        {"NULL date", "ExpHodn", "4", "DatHodn", ""},
        {"NULL node", "ExpHodn", "4", "nUzlu", ""},
        {"node", "ExpHodn", "1", "nUzlu", "1"},
        {"single text kept as stored", "ExpSoub", "1", "PopisSoub", "konec   "},
        {"single midnight with its time", "ExpSoub", "1", "DatSoub", "5.3.2010 0:00:00"},
        {"single date and time", "ExpSoub", "2", "DatSoub", "5.3.2010 14:05:09"},
        {"single NULL date", "ExpSoub", "3", "DatSoub", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(read.Value(c.table, u"n"_s + c.table, c.key, c.column), c.expected);
    }
    // Doubles read back as the stored numbers, in both modes.
    for (const auto& [table, key] : {std::pair(u"ExpHodn"_s, u"2"_s), std::pair(u"ExpSoub"_s, u"1"_s)}) {
        SCOPED_TRACE(table.toStdString());
        const QString text = read.Value(table, u"n"_s + table, key, table == u"ExpHodn" ? u"RealHodn"_s : u"RealSoub"_s)
                                 .value_or(QString());
        // Neither an exponent nor a decimal comma may appear, whatever the size of the number or
        // the locale.
        EXPECT_FALSE(text.contains(u'e') || text.contains(u','));
        // Exact comparison is intended: the written digits have to be enough to give back the same
        // double. A missing value becomes an empty text, reads as 0 and fails.
        EXPECT_EQ(text.toDouble(), -742345.678912) << text.toStdString();
    }
    // Checks the text itself, so the shorter number must not gain digits of rounding noise at its
    // end.
    EXPECT_EQ(read.Value(u"ExpSoub"_s, u"nExpSoub"_s, u"2"_s, u"RealSoub"_s), u"742345.678"_s);
    // Every column in the database's declared spelling, in the table's column order.
    ASSERT_TRUE(read.FindTable(u"ExpHodn"_s));
    QStringList names;
    for (const auto& cell : read.FindTable(u"ExpHodn"_s)->rows.at(0))
        names << cell.first;
    // The node column comes after the table's own columns, followed by six service columns, though
    // the INSERT names nUzlu third. The order is that of the table and not of the statement.
    EXPECT_EQ(names, (QStringList{"nExpHodn", "gExpHodn", "TextHodn", "CisloHodn", "DatHodn", "RealHodn", "nUzlu",
                                  "w_del", "w_upd", "w_osoupd", "w_osoins", "w_datupd", "w_datins"}));
    // Base64 with its attributes and its line ends, decoded by the reader to the stored bytes.
    QStringList hex;
    for (const QByteArray& content : contents)
        hex << QString::fromLatin1(content.toHex());
    EXPECT_EQ(read.base64Hex, hex);
    // From here on the bytes are examined, because a parser hides how a character was escaped and
    // where lines were broken.
    const QByteArray raw = ReadBytes(Path(u"Data.xml"_s));
    const QByteArray base64 = bytes49.toBase64();
    const QByteArray open = "<ObsahSoub xmlns:dt=\"urn:schemas-microsoft-com:datatypes\" dt:dt=\"bin.base64\">";
    // The line ends are part of the format: each value starts on a new line, and only the 3-byte
    // value has its closing tag right behind the text. The 48-byte value ends with one line break
    // and not with an empty second line.
    for (const QByteArray& element : {open + "\r\nAA==\r\n</ObsahSoub>", open + "\r\nAAEC</ObsahSoub>",
                                      open + "\r\n" + base64.left(64) + "\r\n</ObsahSoub>",
                                      open + "\r\n" + base64.left(64) + "\r\n" + base64.mid(64) + "\r\n</ObsahSoub>"})
        EXPECT_TRUE(raw.contains(element)) << element.toStdString();
    EXPECT_TRUE(raw.contains("<TextHodn>a &lt; b &amp; c &gt; \"d\" 'e'</TextHodn>"));
    // Omega is not in the code page and becomes a reference, while the euro sign and "ř" have
    // bytes there. The carriage return needs a reference too, since an XML parser turns a literal
    // CR LF into a single LF.
    EXPECT_TRUE(raw.contains(Cp1250::Encode(u"<TextHodn>&#937;mega €&#13;\nřádek</TextHodn>"_s)));
    EXPECT_TRUE(raw.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<nst><nstheader><datdavky>"));
    // No line break between elements: the declaration's, the one inside a text and Base64's 2 + 1 + 2 + 3.
    EXPECT_EQ(raw.count('\n'), 10);
    // Counts rows across tables: four of ExpHodn and four of ExpSoub.
    EXPECT_EQ(exporter.GetRowCount(), 8);
}

// PostgreSQL gives a decimal padded with zeros to its scale, SQLite its own digits; the file
// carries the value's digits from either, in both modes.
TEST_P(ZyrXmlExportTest, ADecimalIsWrittenAsItsValuesDigitsFromEitherDatabase)
{
    // The same columns go into a table without binary columns and one with them, so both reading
    // modes meet the same numbers.
    for (const char* table : {"ExpHodn", "ExpSoub"}) {
        // The quotes keep the capital letter: PostgreSQL folds an unquoted name to lower case, and
        // the element would then have another name.
        Exec(u"ALTER TABLE %1 ADD COLUMN \"Dec6\" numeric(18,6)"_s.arg(QLatin1String(table)));
        Exec(u"ALTER TABLE %1 ADD COLUMN \"Dec3\" numeric(18,3)"_s.arg(QLatin1String(table)));
        Exec(u"INSERT INTO %1 (n%1, g%1, nUzlu, \"Dec6\", \"Dec3\") VALUES (1, 'G1', 1, 0.5, 200), "
             "(2, 'G2', 1, -742345.678912, 0.125), (3, 'G3', 1, 0, NULL)"_s.arg(QLatin1String(table)));
    }
    CPlainExport exporter;
    ASSERT_EQ(Run(exporter, u"ExpHodn;ExpSoub"_s), QString());
    const CTransferRead read = Read();
    // The values separate digits that count from padding. 0.5 at scale 6 may arrive as 0.500000
    // and loses its zeros, 200 at scale 3 may arrive as 200.000 and has to stay 200, not 2, and
    // zero keeps its one digit.
    const struct
    {
        const char* key;
        const char* column;
        const char* expected;
    } cases[] = {
        {"1", "Dec6", "0.5"},   {"1", "Dec3", "200"}, {"2", "Dec6", "-742345.678912"},
        {"2", "Dec3", "0.125"}, {"3", "Dec6", "0"},   {"3", "Dec3", ""},
    };
    for (const char* table : {"ExpHodn (block)", "ExpSoub (single)"}) {
        // The label serves the trace and also carries the table name: the part before the blank,
        // "ExpHodn" from "ExpHodn (block)".
        const QString name = QString::fromLatin1(table).section(u' ', 0, 0);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(table) + " " + c.key + " " + c.column);
            EXPECT_EQ(read.Value(name, u"n"_s + name, QString::fromLatin1(c.key), QString::fromLatin1(c.column)),
                      QString::fromLatin1(c.expected));
        }
    }
}

TEST_P(ZyrXmlExportTest, TheBodyOfASmallDatabaseIsWrittenByteForByte)
{
    // Every kind of element the body holds: escaped and referenced text, an empty value, a date,
    // a decimal, Base64 with its attributes, and the deletion log.
    Exec(u"INSERT INTO ExpHodn (nExpHodn, gExpHodn, nUzlu, TextHodn, CisloHodn, DatHodn) VALUES "
         "(1, 'H1', 1, 'a<b & \"c\" Ω ř', 7.25, %1), (2, 'H2', NULL, NULL, NULL, NULL)"_s.arg(
             kTs.arg(u"2010-03-05 14:05:09"_s)));
    Exec(u"INSERT INTO ExpSoub (nExpSoub, gExpSoub, nUzlu, PopisSoub) VALUES (1, 'S1', 1, 'x\r\ny')"_s);
    COdbcStatement update(Db());
    update.Prepare(u"UPDATE ExpSoub SET ObsahSoub = ? WHERE nExpSoub = 1"_s);
    // Three bytes make four Base64 characters without padding: 00 FF 10 becomes AP8Q in the
    // expected text.
    update.BindParameter(1, QByteArray::fromHex("00FF10"));
    update.Execute();
    Exec(u"INSERT INTO ZyrDel (gDel, NazTabulky, nUzlu, w_datupd) VALUES "
         "('D1', 'ExpHodn', 1, {ts '2010-03-04 10:12:40'})"_s);
    CPlainExport exporter;
    ASSERT_EQ(Run(exporter, u"ExpHodn;ExpSoub"_s), QString());
    const QByteArray raw = ReadBytes(Path(u"Data.xml"_s));
    // The comparison starts behind the header, whose time and batch identifier change with each
    // run.
    const qsizetype body = raw.indexOf("<nstdata>");
    // A missing element gives -1, and the comparison below would then run over the whole file and
    // hide the real cause.
    ASSERT_GE(body, 0);
    // The service columns, which the inserts leave NULL. A NULL column is written as an empty
    // element and not left out, so this piece closes each of the three rows.
    const QString empties = u"<w_del/><w_upd/><w_osoupd/><w_osoins/><w_datupd/><w_datins/>"_s;
    const QString expected =
        u"<nstdata><Table Name=\"ExpHodn\"><Row><nExpHodn>1</nExpHodn><gExpHodn>H1</gExpHodn>"
        "<TextHodn>a&lt;b &amp; \"c\" &#937; ř</TextHodn><CisloHodn>7.25</CisloHodn>"
        "<DatHodn>5.3.2010 14:05:09</DatHodn><RealHodn/><nUzlu>1</nUzlu>"_s +
        empties +
        u"</Row><Row><nExpHodn>2</nExpHodn><gExpHodn>H2</gExpHodn><TextHodn/><CisloHodn/><DatHodn/><RealHodn/>"
        "<nUzlu/>"_s +
        empties +
        u"</Row></Table><Table Name=\"ExpSoub\"><Row><nExpSoub>1</nExpSoub><gExpSoub>S1</gExpSoub>"
        "<PopisSoub>x&#13;\ny</PopisSoub><DatSoub/><RealSoub/>"
        "<ObsahSoub xmlns:dt=\"urn:schemas-microsoft-com:datatypes\" dt:dt=\"bin.base64\">\r\nAP8Q</ObsahSoub>"
        "<nUzlu>1</nUzlu>"_s +
        empties +
        u"</Row></Table></nstdata><nstdeletedinfo><Table Name=\"ExpHodn\"><g>D1</g><nUzlu>1</nUzlu>"
        "<w_datupd>4.3.2010 10:12:40</w_datupd></Table></nstdeletedinfo></nst>"_s;
    // Encoded as a whole, so "ř" is compared as its single byte. The omega is already a reference
    // in the expected text, because the code page has no byte for it.
    EXPECT_EQ(raw.mid(body), Cp1250::Encode(expected));
}

TEST_P(ZyrXmlExportTest, TheHeaderHasItsElevenElementsAndANewBatchEveryRun)
{
    QStringList batches;
    // Two runs, because a single one could not show that the batch identifier changes.
    for (int run = 0; run < 2; ++run) {
        CPlainExport exporter;
        exporter.SetNote(u"Dávka & poznámka"_s);
        // An empty table list is a valid export and no error, which keeps this test on the header
        // alone.
        ASSERT_EQ(Run(exporter, QString()), QString());
        const CTransferRead read = Read();
        EXPECT_EQ(read.root, u"nst"_s);
        QStringList names;
        for (const auto& [name, text] : read.header)
            names << name;
        EXPECT_EQ(names, (QStringList{"datdavky", "emailuzlu", "gdavky", "gtypupren", "naztypupren", "guzlu", "nazuzlu",
                                      "popisdavky", "nazdb", "verdb", "pubkeyuzlu"}));
        // Protects the fixed indexes below from a shorter header.
        ASSERT_EQ(read.header.size(), 11u);
        // Day and month have two digits here, unlike dates in the rows, where the same kind of
        // value reads 5.3.2010.
        EXPECT_TRUE(QRegularExpression(u"^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$"_s)
                        .match(read.header[0].second)
                        .hasMatch());
        EXPECT_EQ(read.header[1].second, u"kraj@example.org"_s);
        EXPECT_TRUE(QRegularExpression(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s)
                        .match(read.header[2].second)
                        .hasMatch());
        batches << read.header[2].second;
        EXPECT_EQ(read.header[3].second, u"CB75631A-01D0-4E06-9C0E-7DD1514F0ADD"_s);
        EXPECT_EQ(read.header[4].second, u"Celá databáze"_s);
        EXPECT_EQ(read.header[6].second, u"Krajský úřad"_s);
        EXPECT_EQ(read.header[7].second, u"Dávka & poznámka"_s);
        // Both values are read back from ZyrSys and not spelled out, so a new schema version
        // leaves this test alone.
        EXPECT_EQ(read.header[8].second, Rows(u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys = 1"_s).value(0));
        EXPECT_EQ(read.header[9].second, Rows(u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys = 2"_s).value(0));
        // No public key was stored for the own node. An export that is not signed runs all the
        // same and leaves the element empty.
        EXPECT_EQ(read.header[10].second, QString());
        // An empty table list: empty data and an empty deletion log.
        EXPECT_TRUE(read.tables.empty());
        EXPECT_TRUE(read.deleted.empty());
        EXPECT_TRUE(ReadBytes(Path(u"Data.xml"_s)).endsWith("<nstdata/><nstdeletedinfo/></nst>"));
    }
    EXPECT_NE(batches[0], batches[1]);
}

// A profile that takes no table but Osoby, from which it takes no row.
class CNoRows : public CQelXmlExportNamed<CZyrXmlExport, kQelExportAll>
{
public:
    // Asked before the table is looked up: the list below names O'Brien, which is refused here
    // without the error that an unknown but accepted table raises.
    bool CanExportTable(const QString& table) override { return table == u"Osoby"; }
    // Refuses the rows but not the table, which is what leaves an empty element in the file.
    bool CanExportRecord(std::shared_ptr<CZyrRecordset>) override { return false; }
};

TEST_P(ZyrXmlExportTest, TheDeletionLogCoversEveryListedTableInReverseOrder)
{
    // Each entry covers one condition: D2 has no node, D3 has no date, D4 belongs to a table that
    // is not in the export's list, and D5 has an apostrophe in its table name.
    Exec(u"INSERT INTO ZyrDel (gDel, NazTabulky, nUzlu, w_datupd) VALUES "
         "('D1', 'Osoby', 1, {ts '2010-03-04 10:12:40'}), ('D2', 'Adresy', NULL, {ts '2010-03-04 00:00:00'}), "
         "('D3', 'Osoby', 2, NULL), ('D4', 'Spoje', 1, {ts '2010-03-04 10:12:40'}), "
         "('D5', 'O''Brien', 1, {ts '2010-03-04 10:12:40'})"_s);
    CNoRows exporter;
    // The trailing semicolon adds an empty name, which must not produce a table, a log entry or an
    // error.
    ASSERT_EQ(Run(exporter, u"Osoby;Adresy;Uzle;O'Brien;"_s), QString());
    const CTransferRead read = Read();
    // An accepted table without rows is an empty element; a refused one has none.
    ASSERT_EQ(read.tables.size(), 1u);
    // Osoby stands alone here although the log names refused tables as well: CanExportTable()
    // decides about rows and not about deletions.
    EXPECT_EQ(read.tables[0].name, u"Osoby"_s);
    EXPECT_TRUE(read.tables[0].rows.empty());
    using Entries = std::vector<std::pair<QString, QString>>;
    // Tables come in the reverse of the listed order, and Uzle, without entries, is skipped.
    // Within a table the entries keep their order. A NULL node or date leaves its element out,
    // unlike a NULL column of a row, which is written empty.
    const std::vector<std::pair<QString, Entries>> expected = {
        {u"O'Brien"_s, {{"g", "D5"}, {"nUzlu", "1"}, {"w_datupd", "4.3.2010 10:12:40"}}},
        {u"Adresy"_s, {{"g", "D2"}, {"w_datupd", "4.3.2010"}}},
        {u"Osoby"_s, {{"g", "D1"}, {"nUzlu", "1"}, {"w_datupd", "4.3.2010 10:12:40"}, {"g", "D3"}, {"nUzlu", "2"}}},
    };
    EXPECT_EQ(read.deleted, expected);
    // D1, D2, D3 and D5 are counted; D4 of Spoje is not, as that table was not listed.
    EXPECT_EQ(exporter.GetDeletedCount(), 4);

    // Clearing global keys writes no deletion log.
    CNoRows clearing;
    // Osoby and Adresy still have entries in ZyrDel, so the flag alone accounts for the empty log.
    clearing.m_bClearGid = true;
    ASSERT_EQ(Run(clearing, u"Osoby;Adresy"_s), QString());
    EXPECT_TRUE(Read().deleted.empty());
}

TEST_P(ZyrXmlExportTest, FailuresCarryTheTrailOfStepsAndLeaveNoTarget)
{
    struct Case
    {
        const char* title;
        std::function<std::unique_ptr<CZyrXmlExport>()> profile;
        QString tables;
        QString file;
        QString expected;
        // A fragment of the SQL statement that is made to fail; empty when the case fails by
        // itself.
        QString failingStatement;
    };
    // The expected text has one line per method passed on the way, outermost first, and the reason
    // last. Renaming a step changes these strings. In the last case Uzle comes first, so the
    // failure strikes when a table has already been written.
    const Case cases[] = {
        {"unregistered table",
         [] { return std::make_unique<CPlainExport>(); },
         "Osoby;Chybi",
         "Data.xml",
         "[CZyrXmlExport::Execute()]:\n[CZyrXmlExport::ExportTables()]:\n[CZyrXmlExport::ExportTable(string&)]:\n"
         "Nulový ukazatel na Runtime Class !",
         {}},
        {"profile without identity",
         [] { return std::make_unique<CQelXmlExportMemo>(); },
         "Osoby",
         "Data.xml",
         "[CZyrXmlExport::Execute()]:\n[CZyrXmlExport::Open()]:\n[CZyrXmlExport::Init()]:\n"
         "Chyba inicializace identifikace exportu !",
         {}},
        {"folder that does not exist",
         [] { return std::make_unique<CPlainExport>(); },
         "Osoby",
         "chybi/Data.xml",
         "[CZyrXmlExport::Execute()]:\n[CZyrXmlExport::Open()]:\n[CZyrXmlExport::Prepare()]:\n"
         "Nepodařilo se pro zápis otevřít soubor: '" +
             Path(u"chybi/Data.xml"_s) + "' !",
         {}},
        {"table that cannot be read", [] { return std::make_unique<CPlainExport>(); }, "Uzle;Osoby", "Data.xml",
         "[CZyrXmlExport::Execute()]:\n[CZyrXmlExport::ExportTables()]:\n[CZyrXmlExport::ExportTable(string&)]:\n"
         "[CZyrXmlExport::ExportTable(shared_ptr<CZyrRecordset>)]:\nNepodařilo se otevřít tabulku: 'Osoby' !",
         "FROM Osoby AS Osoby"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::unique_ptr<CZyrXmlExport> exporter = c.profile();
        // Created only for a case that names a statement and destroyed at the end of the round, so
        // that the fault cannot reach the next case.
        std::optional<CDbFaultInjection> fault;
        if (!c.failingStatement.isEmpty())
            fault.emplace(c.failingStatement, u"42000"_s);
        EXPECT_EQ(Run(*exporter, c.tables, c.file), c.expected);
        // The exporter is destroyed before the folder is listed, so what counts is what outlives
        // it.
        exporter.reset();
        EXPECT_EQ(Files(), QStringList());
    }
}

TEST_P(ZyrXmlExportTest, AWriteTheDiskRefusesFailsTheExportAndLeavesNoFile)
{
    // More rows than the document keeps before it writes: a write fails in the middle of a table.
    Exec(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
         "INSERT INTO ExpHodn (nExpHodn, gExpHodn, TextHodn) SELECT i, 'G' || i, 'řádek s textem' FROM n"_s);
    struct Case
    {
        const char* title;
        QString file;
        QString tables;
        // Which write to the file is refused. With a small table the first one comes only at the
        // close; 400 extra rows bring it forward into the table and make a third one possible.
        int nth;
        int error;
        QString message;
    };
    // Keeps %1 for the path, which is filled in at the comparison because it depends on the case's
    // file.
    const QString full = u"Na disku není dost místa pro soubor '%1' !"_s;
    // Lack of space and an exhausted quota share one message, other errors name the system's
    // reason. That text passes "%1" as its own first argument: both places are filled in one pass,
    // so the placeholder survives for the path.
    const Case cases[] = {
        {"the close of a small file", u"Data.xml"_s, u"Osoby"_s, 1, ENOSPC, full},
        {"a write in the middle of a table", u"Data.xml"_s, u"Osoby;ExpHodn"_s, 1, ENOSPC, full},
        {"a later write of a large file", u"Data.xml"_s, u"Osoby;ExpHodn"_s, 3, ENOSPC, full},
        {"a quota", u"Data.xml"_s, u"Osoby"_s, 1, EDQUOT, full},
        {"another refusal", u"Data.xml"_s, u"Osoby"_s, 1, EIO,
         u"Nepodařilo se zapsat soubor '%1' (%2) !"_s.arg(u"%1"_s, QString::fromLocal8Bit(std::strerror(EIO)))},
        {"an envelope", u"Data.nst"_s, u"Osoby;ExpHodn"_s, 1, ENOSPC, full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CPlainExport exporter;
        CFileFaultInjection fault(c.file, c.nth, c.error);
        const QString thrown = Run(exporter, c.tables, c.file);
        // A fault that never struck would mean that the row count or the write number no longer
        // fits the case.
        EXPECT_TRUE(fault.HasFired());
        EXPECT_TRUE(thrown.startsWith(u"[CZyrXmlExport::Execute()]:\n"_s)) << thrown.toStdString();
        // Only the first line and the end are compared, since the steps between them depend on
        // where the write was refused.
        EXPECT_TRUE(thrown.endsWith(u"\n"_s + c.message.arg(Path(c.file)))) << thrown.toStdString();
        // The exporter still exists at this point, so the partial file has to be gone when the run
        // returns and not just when the object is destroyed.
        EXPECT_EQ(Files(), QStringList());
    }
}

TEST_P(ZyrXmlExportTest, AnExportRemovesWhatAKilledExportOfItsTargetLeft)
{
    for (const QString& file : {u"Data.xml"_s, u"Data.nst"_s}) {
        SCOPED_TRACE(file.toStdString());
        // Killed runs' temporary files beside the target, of this target and another, and files of the user's that
        // only look alike.
        const QStringList left = {file + u".a1B2c3.tmp"_s, file + u".Zz9xY0.tmp"_s, u"Jiny.xml.a1B2c3.tmp"_s};
        // These must survive. They lack the exact form of target name, six characters and ".tmp"
        // at the end: one has another ending, one goes on after ".tmp", and one has no middle
        // part.
        const QStringList kept = {file + u".backup"_s, file + u".a1B2c3.tmp.old"_s, u"Jiny.xml.tmp"_s};
        for (const QString& name : left + kept)
            WriteBytes(Path(name), "zbytek");
        CPlainExport exporter;
        ASSERT_EQ(Run(exporter, u"Osoby"_s, file), QString());
        // The leftover of the other target, Jiny.xml, is not expected either: the form of the name
        // decides and not the target it belonged to.
        QStringList expected = kept;
        expected << file;
        expected.sort();
        EXPECT_EQ(Files(), expected);
        // Empties the folder, because the next target's listing has to match exactly.
        for (const QString& name : Files())
            QFile::remove(Path(name));
    }
}

TEST_P(ZyrXmlExportTest, ACancelInsideATableLeavesNoFileAndReachesTheCallerUnprefixed)
{
    // 250 rows, so that the count of 200 awaited by CCancelAt falls inside the table and some rows
    // remain unread.
    Exec(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250) "
         "INSERT INTO ExpHodn (nExpHodn, gExpHodn, TextHodn) SELECT i, 'G' || i, 'řádek' FROM n"_s);
    std::vector<QString> texts;
    for (const QString& file : {u"Data.xml"_s, u"Data.nst"_s}) {
        SCOPED_TRACE(file.toStdString());
        CPlainExport exporter;
        // The factory is called by the exporter when it wants a progress window, so each run gets
        // a fresh CCancelAt without an old request.
        exporter.SetProgressFactory([](const QString&) { return std::make_unique<CCancelAt>(u"(200)"_s); });
        // The text comes without the list of steps that errors carry, which lets a caller tell a
        // cancel from a failure.
        EXPECT_EQ(Run(exporter, u"ExpHodn;Osoby"_s, file), u"Export tabulek byl přerušen uživatelem !"_s);
        // The cancel takes effect at the count that raised it: 200 of the 250 rows, with Osoby
        // never begun.
        EXPECT_EQ(exporter.GetRowCount(), 200);
        EXPECT_EQ(Files(), QStringList());
    }
    // Without a window nothing asks: the whole table is written.
    CPlainExport exporter;
    ASSERT_EQ(Run(exporter, u"ExpHodn"_s), QString());
    EXPECT_EQ(Read().Keys(u"ExpHodn"_s, u"nExpHodn"_s)->size(), 250);
}

// Another client that commits a person and its contact, from its own connection, at every row
// the export writes: what a live server sees while a backup is made.
class CConcurrentPairs : public CQelXmlExportNamed<CZyrXmlExport, kQelExportAll>
{
public:
    // Not owned; the connection has to outlive the export. While it is null the class exports like
    // its base.
    CZyrDatabase* m_pOther = nullptr;
    int m_nCommitted = 0;
    bool CanExportRecord(std::shared_ptr<CZyrRecordset>) override
    {
        if (m_pOther) {
            // Keys start at 101, clear of the fixture's 1 to 3, and person and contact of a pair
            // share one key.
            const int key = 100 + ++m_nCommitted;
            m_pOther->ExecuteSQL(
                u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni) VALUES (%1, 'O%1', 1, 'Nová')"_s.arg(key));
            // Written after its person, so at no moment is there a contact in the database whose
            // person is missing. One without its person in the file could only come from reading
            // at two different times.
            m_pOther->ExecuteSQL(
                u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby) VALUES (%1, 'S%1', 1, %1)"_s.arg(key));
        }
        // The row is exported in any case; the hook is used only for its moment.
        return true;
    }
};

// Every contact of the file has its person in it, and none of the pairs committed meanwhile is there.
void ExpectOneState(const CTransferRead& read)
{
    // A missing table counts as an empty list here and fails the comparison that follows.
    const QStringList persons = read.Keys(u"Osoby"_s, u"nOsoby"_s).value_or(QStringList());
    EXPECT_EQ(persons, (QStringList{"1", "2", "3"}));
    for (const QString& contact : read.Keys(u"Spoje"_s, u"nSpoje"_s).value_or(QStringList())) {
        const QString person = read.Value(u"Spoje"_s, u"nSpoje"_s, contact, u"nOsoby"_s).value_or(QString());
        // A contact may belong to no person at all; just a number that leads nowhere in this file
        // is an error.
        EXPECT_TRUE(person.isEmpty() || persons.contains(person)) << contact.toStdString();
    }
    EXPECT_EQ(read.Keys(u"Spoje"_s, u"nSpoje"_s), (QStringList{"1", "2", "3"}));
}

TEST_P(ZyrXmlExportTest, AllTablesAreReadFromOneSnapshot)
{
    // Declared before the exporter, which keeps a bare pointer to it, so that it is destroyed
    // after it.
    std::unique_ptr<CZyrDatabase> other = OtherConnection();
    CConcurrentPairs exporter;
    exporter.m_pOther = other.get();
    ASSERT_EQ(Run(exporter, u"Osoby;Spoje"_s), QString());
    ExpectOneState(Read());
    // A pair at each of the three persons and the three contacts.
    EXPECT_EQ(exporter.m_nCommitted, 6);
    // Three contacts of the fixture and six committed during the run. The pairs really reached the
    // database, so their absence from the file is due to the snapshot.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje"_s), QStringList{"9"});
}

// A command that reads before it exports, in its own transaction, as the transfer wizard reads
// its own node first.
class CReadThenExport : public CZyrTransaction
{
public:
    CReadThenExport(CZyrDatabase* database, CZyrXmlExport& exporter, QString path)
        : CZyrTransaction(database, true), m_exporter(exporter), m_strPath(std::move(path))
    {
        SetQuiet();
    }
    bool Exec() override
    {
        // Changes no value, but makes the transaction run a statement before the export begins,
        // which is the situation under test.
        GetDatabase()->ExecuteSQL(u"UPDATE Uzle SET NazUzlu = NazUzlu WHERE nUzlu = 1"_s);
        // Passes this command itself, so the export works inside the transaction already open and
        // does not start one of its own.
        m_strThrown = RunExport(m_exporter, *this, u"Osoby;Spoje"_s, m_strPath);
        // A thrown text turns into false and so into the result of Execute(); the text stays in
        // m_strThrown for the test.
        return m_strThrown.isEmpty();
    }
    QString m_strThrown;

private:
    CZyrXmlExport& m_exporter;
    QString m_strPath;
};

TEST_P(ZyrXmlExportTest, AnExportInACommandsTransactionReadsOneSnapshotOrIsRefused)
{
    if (IsSqlite())
        GTEST_SKIP() << "the embedded file's writing command holds the write lock: nobody commits meanwhile";
    std::unique_ptr<CZyrDatabase> other = OtherConnection();
    // The command that asks for one snapshot gets it, whatever it ran before the export.
    {
        CConcurrentPairs exporter;
        exporter.m_pOther = other.get();
        CReadThenExport command(Product().GetDatabase(), exporter, Path(u"Data.xml"_s));
        // Has to be set before Execute(): Exec() runs its UPDATE ahead of the export, and by then
        // the transaction is already under way.
        command.SetReadsOneSnapshot(true);
        EXPECT_TRUE(command.Execute()) << command.m_strThrown.toStdString();
        ExpectOneState(Read());
        // The same six commits as without a surrounding command, so the other client was not held
        // up by the snapshot.
        EXPECT_EQ(exporter.m_nCommitted, 6);
    }
    // One that does not: the export is refused and leaves no file, never a file of two states.
    QFile::remove(Path(u"Data.xml"_s));
    CConcurrentPairs exporter;
    CReadThenExport command(Product().GetDatabase(), exporter, Path(u"Data.xml"_s));
    // Differs from the block above only in the missing SetReadsOneSnapshot(), so the refusal can
    // be put down to that.
    EXPECT_FALSE(command.Execute());
    EXPECT_EQ(
        command.m_strThrown,
        u"[CZyrXmlExport::Execute()]:\nExport nelze provést: databáze nečte data exportu z jednoho snímku (izolace "
        "transakce 'read committed') !"_s);
    EXPECT_EQ(Files(), QStringList());
    // The connection reads as before once the snapshot's transaction has ended.
    COdbcStatement isolation(*Product().GetDatabase());
    isolation.Prepare(u"SELECT current_setting('transaction_isolation')"_s);
    isolation.Execute();
    ASSERT_TRUE(isolation.Fetch());
    EXPECT_EQ(isolation.GetText(0), u"read committed"_s);
}

// The node's key pair: the private key file of the program under its password and the public key text.
class ZyrXmlExportTargetTest : public ExportTest
{
protected:
    // Stores the sender's public key for the own node and its private key in a file under the
    // password. The two must come from the same pair, or the signatures made here could not be
    // verified.
    void SetUp() override
    {
        ExportTest::SetUp();
        // A skip or fatal failure in the base only ends the base's own function, so it has to be
        // asked about before the database is used here.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_receiver = MakeOpenSslKeyPair(m_keys.path(), u"receiver"_s);
        m_sender = MakeOpenSslKeyPair(m_keys.path(), u"sender"_s);
        WriteNodeKeyFile(m_keys.filePath(u"privkey.txt"_s), m_sender.privateKey, kPassword);
        SetOwnPublicKey(NodeKeyText(m_sender.publicKey));
    }
    CToolRun OpenSsl(const QStringList& arguments) const { return RunTool(u"openssl"_s, arguments); }

    static inline const QString kPassword = u"heslo uzlu"_s;
    // A folder apart from that of the exports, so the key files do not turn up in Files().
    QTemporaryDir m_keys;
    COpenSslKeyPair m_receiver;
    COpenSslKeyPair m_sender;
};

TEST_P(ZyrXmlExportTargetTest, EnvelopeEncryptedAndSignedTargetsAreWholeAndChecked)
{
    // An envelope by its extension, whatever its case.
    {
        CPlainExport exporter;
        ASSERT_EQ(Run(exporter, u"Osoby"_s, u"Data.NST"_s), QString());
        EXPECT_EQ(Files(), QStringList{"Data.NST"});
        const QByteArray nst = ReadBytes(Path(u"Data.NST"_s));
        // The mark stands behind the first two bytes of the envelope and shows that the capital
        // extension was recognized and no plain XML was written.
        EXPECT_EQ(nst.mid(2, 3), QByteArray("NST"));
        CZyrNstFile unpack;
        unpack.SetNstFile(Path(u"Data.NST"_s));
        unpack.SetXmlFile(Path(u"Back.xml"_s));
        // Unpacks back to XML, so that the content can be checked by the same reader as a plain
        // export.
        unpack.NstToXml();
        EXPECT_EQ(Read(u"Back.xml"_s).Keys(u"Osoby"_s, u"nOsoby"_s), (QStringList{"1", "2", "3"}));
        QFile::remove(Path(u"Data.NST"_s));
        QFile::remove(Path(u"Back.xml"_s));
    }
    // Encrypted for the receiving node and signed by this one: the signature is of the encrypted file.
    WriteBytes(Path(u"Data.sgn"_s), "stale");
    {
        CPlainExport exporter;
        // The receiver's public key encrypts and the sender's private key signs; with the two
        // exchanged neither check below would succeed.
        exporter.SetCrypt(true, NodeKeyText(m_receiver.publicKey));
        exporter.SetPrivateKey(m_keys.filePath(u"privkey.txt"_s), kPassword);
        exporter.SetSign(true);
        ASSERT_EQ(Run(exporter, u"Osoby"_s), QString());
    }
    // The encrypted file keeps its name, and two companions stand beside it. The stale signature
    // written before has been replaced, as the check with openssl shows.
    EXPECT_EQ(Files(), (QStringList{"Data.key", "Data.sgn", "Data.xml"}));
    // The companions hold hexadecimal text, while openssl expects the raw bytes, hence the helper
    // files.
    WriteBytes(Path(u"sig.bin"_s), QByteArray::fromHex(ReadBytes(Path(u"Data.sgn"_s))));
    // Verifies against Data.xml as it lies in the folder, still encrypted. A signature taken
    // before the encryption would fail here.
    const CToolRun verify = OpenSsl({"dgst", "-sha1", "-keyform", "DER", "-verify", m_sender.publicKeyFile,
                                     "-signature", Path(u"sig.bin"_s), Path(u"Data.xml"_s)});
    EXPECT_EQ(verify.exitCode, 0) << verify.err.toStdString();
    WriteBytes(Path(u"block.bin"_s), QByteArray::fromHex(ReadBytes(Path(u"Data.key"_s))));
    // OAEP with SHA-1 has to match the exporter's choice exactly, as another padding or digest
    // makes the decryption fail.
    const CToolRun key =
        OpenSsl({"pkeyutl", "-decrypt", "-inkey", m_receiver.privateKeyFile, "-keyform", "DER", "-in",
                 Path(u"block.bin"_s), "-pkeyopt", "rsa_padding_mode:oaep", "-pkeyopt", "rsa_oaep_md:sha1"});
    ASSERT_EQ(key.exitCode, 0) << key.err.toStdString();
    // Guards the slices below, which expect a block of 64 bytes.
    ASSERT_EQ(key.out.size(), 64);
    // Layout of the block: the first 16 bytes are the initialization vector and bytes 32 to 63 the
    // AES-256 key. Bytes 16 to 31 are not needed for this decryption.
    const CToolRun plain = OpenSsl({"enc", "-d", "-aes-256-cbc", "-K", QString::fromLatin1(key.out.mid(32, 32).toHex()),
                                    "-iv", QString::fromLatin1(key.out.left(16).toHex()), "-in", Path(u"Data.xml"_s),
                                    "-out", Path(u"Plain.xml"_s)});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    EXPECT_EQ(Read(u"Plain.xml"_s).Keys(u"Osoby"_s, u"nOsoby"_s), (QStringList{"1", "2", "3"}));
    // The receiving node's header reader opens it with its key and finds the batch.
    WriteNodeKeyFile(m_keys.filePath(u"receiver.txt"_s), m_receiver.privateKey, kPassword);
    CZyrHeaderFile header;
    header.SetFileName(Path(u"Data.xml"_s));
    header.SetPrivateKeyFile(m_keys.filePath(u"receiver.txt"_s));
    header.SetPassword(kPassword);
    // The reader has to find the companion with the key by itself, as it is given only the data
    // file, the private key file and the password.
    header.ReadHeader();
    EXPECT_TRUE(header.IsEncrypted());
    EXPECT_EQ(header.GetValues().profileCaption, u"Celá databáze"_s);
    EXPECT_EQ(header.GetValues().nodeName, u"Krajský úřad"_s);

    // A plain export removes the companions it does not write again; a signed plain file is
    // signed as it stands.
    for (const QString& name : {u"sig.bin"_s, u"block.bin"_s, u"Plain.xml"_s})
        QFile::remove(Path(name));
    {
        CPlainExport exporter;
        exporter.SetPrivateKey(m_keys.filePath(u"privkey.txt"_s), kPassword);
        exporter.SetSign(true);
        ASSERT_EQ(Run(exporter, u"Osoby"_s), QString());
    }
    // Data.key of the encrypted run is gone, while Data.sgn belongs to the new file, which the
    // check that follows proves.
    EXPECT_EQ(Files(), (QStringList{"Data.sgn", "Data.xml"}));
    WriteBytes(Path(u"sig.bin"_s), QByteArray::fromHex(ReadBytes(Path(u"Data.sgn"_s))));
    EXPECT_EQ(OpenSsl({"dgst", "-sha1", "-keyform", "DER", "-verify", m_sender.publicKeyFile, "-signature",
                       Path(u"sig.bin"_s), Path(u"Data.xml"_s)})
                  .exitCode,
              0);
    QFile::remove(Path(u"sig.bin"_s));
    {
        CPlainExport exporter;
        ASSERT_EQ(Run(exporter, u"Osoby"_s), QString());
    }
    // Neither encrypted nor signed, so the signature of the run before has to go too: it would no
    // longer fit the new file.
    EXPECT_EQ(Files(), QStringList{"Data.xml"});
    EXPECT_EQ(Read().Keys(u"Osoby"_s, u"nOsoby"_s), (QStringList{"1", "2", "3"}));

    // A wrong password fails the signature, and nothing of the export stays.
    QFile::remove(Path(u"Data.xml"_s));
    {
        CPlainExport exporter;
        exporter.SetCrypt(true, NodeKeyText(m_receiver.publicKey));
        exporter.SetPrivateKey(m_keys.filePath(u"privkey.txt"_s), u"jiné heslo"_s);
        exporter.SetSign(true);
        // The key is read only at the signing, after the rows have been written. Only the
        // beginning is compared, because the rest of the text comes from the key handling.
        EXPECT_TRUE(Run(exporter, u"Osoby"_s).startsWith(u"[CZyrXmlExport::Execute()]:\n[CZyrXmlExport::SignXml()]:"));
    }
    // Asks for more than a missing signature: the data file and the companion with the key must
    // not remain either.
    EXPECT_EQ(Files(), QStringList());
}

// Each suite needs its own instantiation, and a suite added above runs on no database until it has
// one.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrXmlExportTest);
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrXmlExportTargetTest);

} // namespace ZYR_UNITY_ID
} // namespace
