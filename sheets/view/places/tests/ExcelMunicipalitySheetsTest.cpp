/*
 * Runs the sheets of municipalities and of municipalities with extended powers (ORP) through
 * export and import against a database and compares the rows left behind. SetUp seeds two nodes; a
 * test then imports a workbook, typed through Book or copied from the data folder, and reads the
 * tables back as text with a bar between columns. Import writes to whichever node is the own one,
 * so the first test switches nodes between export and import. Node 2 is the control whose rows
 * must stay as seeded. Loops over cases share one database and therefore restore the seeded rows
 * or expect the same result on each pass.
 */
#include "framework/util/TextHelpers.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Node 1 holds a district, a region, a municipality with extended powers in them and its
// municipality; node 2 holds one of the same name, which the own node's import never touches.
class ExcelMunicipalitySheetsTest : public ExcelRegisterSheetTest
{
protected:
    // The inserts go from units to ORPs to municipalities because each later table refers to keys
    // of the earlier one.
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so without
        // this check the inserts would run on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The keys are fixed numbers so that tests can reset or spare these rows by key, such as
        // unit 60 and ORP 70.
        Exec(u"INSERT INTO CzNuts (nCzNuts, gCzNuts, nUzlu, UrovenNuts, KodCzNuts, NazCzNuts) VALUES "
             "(60, 'G-N-60', 1, 4, 'CZ0204', 'Kolín'), (61, 'G-N-61', 1, 3, 'CZ020', 'Středočeský kraj')"_s);
        // ORP 71 shares the name Kolín but has no units, so a lookup by name that ignored the node
        // could show up as a change in node 2.
        Exec(u"INSERT INTO Orp (nOrp, gOrp, nUzlu, IdeOrp, NazOrp, nCzNuts4Okres, nCzNuts3Kraj) VALUES "
             "(70, 'G-R-70', 1, '2104', 'Kolín', 60, 61), (71, 'G-R-71', 2, '9999', 'Kolín', NULL, NULL)"_s);
        Exec(u"INSERT INTO Obce (nObce, gObce, nUzlu, nOrp, IdeObce, NazObce) VALUES "
             "(80, 'G-O-80', 1, 70, '533165', 'Kolín'), (81, 'G-O-81', 2, 71, '1', 'Cizí')"_s);
    }
    // The node's municipalities with extended powers: code, name, district and region.
    QStringList Orps(long node)
    {
        // The left joins keep an ORP without units in the list; its six unit columns then read
        // <NULL>. The level after each unit shows that a district was stored as 4 and a region as
        // 3.
        return Rows(
            u"SELECT r.IdeOrp, r.NazOrp, d.KodCzNuts, d.NazCzNuts, d.UrovenNuts, k.KodCzNuts, k.NazCzNuts, "
            "k.UrovenNuts FROM Orp r LEFT JOIN CzNuts d ON d.nCzNuts = r.nCzNuts4Okres "
            "LEFT JOIN CzNuts k ON k.nCzNuts = r.nCzNuts3Kraj WHERE r.nUzlu = %1 ORDER BY r.NazOrp"_s.arg(node));
    }
    // The last column is the node of the linked ORP, not of the municipality, so a link into
    // another node's ORP of the same name would be visible.
    QStringList Municipalities(long node)
    {
        return Rows(u"SELECT o.IdeObce, o.NazObce, r.NazOrp, r.nUzlu FROM Obce o LEFT JOIN Orp r ON r.nOrp = o.nOrp "
                    "WHERE o.nUzlu = %1 ORDER BY o.NazObce, r.NazOrp"_s.arg(node));
    }
    QStringList NutsUnits(long node)
    {
        return Rows(
            u"SELECT KodCzNuts, NazCzNuts, UrovenNuts FROM CzNuts WHERE nUzlu = %1 ORDER BY KodCzNuts"_s.arg(node));
    }

    // Serves both as the header expected from an export and as the header of typed sheets; one
    // case picks single columns from it by index.
    static inline const QStringList kOrpHeader = {"Kód obce s r.p.", "Název obce s r.p.", "NUTS okresu",
                                                  "Název okresu",    "NUTS kraje",        "Název kraje"};
    // The third column is the link to the ORP: an import resolves it by name, not by code.
    static inline const QStringList kObceHeader = {"Kód obce", "Název obce", "Název obce s r.p."};
};

TEST_P(ExcelMunicipalitySheetsTest, TheNodesListsExportAndImportIntoAnEmptyNodeWithDistrictsAndRegions)
{
    const QString file = Export(
        {CExcelExchange::kTableMunicipalitiesWithExtendedPowers, CExcelExchange::kTableMunicipalities}, kOwnNode);
    EXPECT_EQ(SheetRows(file, u"CSUObceRP"_s, 6),
              (QList<QStringList>{kOrpHeader, {"2104", "Kolín", "CZ0204", "Kolín", "CZ020", "Středočeský kraj"}}));
    EXPECT_EQ(SheetRows(file, u"CSUObce"_s, 3), (QList<QStringList>{kObceHeader, {"533165", "Kolín", "Kolín"}}));

    // The file was exported from node 1; from here the import writes to node 3, which starts
    // without units, ORPs or municipalities.
    SetOwnNode(kEmptyNode);
    Import(file);
    EXPECT_EQ(Orps(kEmptyNode), QStringList{u"2104|Kolín|CZ0204|Kolín|4|CZ020|Středočeský kraj|3"_s});
    EXPECT_EQ(Municipalities(kEmptyNode), QStringList{u"533165|Kolín|Kolín|3"_s}) << "under the node's own ORP";
    // The same file again must update what the first import made: the unit list and both counts
    // below would grow if a lookup missed.
    Import(file);
    EXPECT_EQ(NutsUnits(kEmptyNode), (QStringList{u"CZ020|Středočeský kraj|3"_s, u"CZ0204|Kolín|4"_s}))
        << "a second import finds the units by their codes";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Orp WHERE nUzlu = 3"_s), QStringList{u"1"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Obce WHERE nUzlu = 3"_s), QStringList{u"1"_s});
    EXPECT_EQ(Municipalities(2), QStringList{u"1|Cizí|Kolín|2"_s}) << "the other node keeps its rows";
}

TEST_P(ExcelMunicipalitySheetsTest, OrpRowsAreFoundByNameAndRenameTheirUnitsByCode)
{
    // In the first case code 2199 matches nothing, so Kolín leads to ORP 70, which takes the new
    // code, while CZ0204 is found and renamed. In the second CZ0209 is unknown, so a level 4 unit
    // is made and linked; the region has no column and stays. In the third neither code nor units
    // have a column, so they keep their values.
    const SSheetEdit cases[] = {
        {"the code does not identify: the name finds the record and the code changes",
         kOrpHeader,
         {"2199", "Kolín", "CZ0204", "Okres Kolín", "CZ020", "Středočeský kraj"},
         u"2199|Kolín|CZ0204|Okres Kolín|4|CZ020|Středočeský kraj|3"_s},
        {"a new district code is a new unit of the node, the old one stays",
         {kOrpHeader[1], kOrpHeader[2], kOrpHeader[3]},
         {"Kolín", "CZ0209", "Praha-východ"},
         u"2104|Kolín|CZ0209|Praha-východ|4|CZ020|Středočeský kraj|3"_s},
        {"a sheet of the name alone changes nothing",
         {kOrpHeader[1]},
         {"Kolín"},
         u"2104|Kolín|CZ0204|Kolín|4|CZ020|Středočeský kraj|3"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the previous case changed: its code, its links and, below, the name of unit
        // 60. Without this the third case would still show CZ0209.
        Exec(u"UPDATE Orp SET IdeOrp = '2104', nCzNuts4Okres = 60, nCzNuts3Kraj = 61 WHERE nOrp = 70"_s);
        Exec(u"UPDATE CzNuts SET NazCzNuts = 'Kolín' WHERE nCzNuts = 60"_s);
        Import(Book(u"orp.xlsx"_s, u"CSUObceRP"_s, c.header, {c.row}));
        EXPECT_EQ(Orps(kOwnNode), QStringList{c.stored});
        EXPECT_EQ(Orps(2), QStringList{u"9999|Kolín|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s});
    }
    // ORP 71 was seeded without units, so an empty list means that none was added during the three
    // imports.
    EXPECT_EQ(NutsUnits(2), QStringList{}) << "no unit is made in another node";
}

TEST_P(ExcelMunicipalitySheetsTest, MunicipalitiesAreKeyedByNameWithinTheirOrpWhichIsMadeWhenMissing)
{
    // The first row finds municipality 80 by name and ORP and changes 533165 to 533166. The third
    // makes Nová Obec, which the fourth then uses.
    Import(Book(u"obce.xlsx"_s, u"CSUObce"_s, kObceHeader,
                {{"533166", "Kolín", "Kolín"},
                 {"600001", "Lhota", "Kolín"},
                 {"600002", "Lhota", "Nová Obec"},
                 {"600003", "O'Hara", "Nová Obec"}}));
    EXPECT_EQ(Municipalities(kOwnNode), (QStringList{u"533166|Kolín|Kolín|1"_s, u"600001|Lhota|Kolín|1"_s,
                                                     u"600002|Lhota|Nová Obec|1"_s, u"600003|O'Hara|Nová Obec|1"_s}))
        << "found under its ORP and recoded; one name under two ORPs is two records";
    EXPECT_EQ(Orps(kOwnNode), (QStringList{u"2104|Kolín|CZ0204|Kolín|4|CZ020|Středočeský kraj|3"_s,
                                           u"<NULL>|Nová Obec|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s}))
        << "the unknown ORP is made with its name only";
    Import(Book(u"obce2.xlsx"_s, u"CSUObce"_s, kObceHeader, {{"600009", "O'Hara", "Nová Obec"}}));
    // The row is fourth in name order. value() gives an empty string for a shorter list, so a
    // missing row fails the comparison instead of reading past the end.
    EXPECT_EQ(Municipalities(kOwnNode).value(3), u"600009|O'Hara|Nová Obec|1"_s) << "the apostrophe's row is found";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Obce WHERE nUzlu = 1"_s), QStringList{u"4"_s});
}

// A name over its column's length fails its row; the message quotes it shortened, so that a cell of a
// million characters gives a box and a log line a user can read.
TEST_P(ExcelMunicipalitySheetsTest, AnOverlongNameFailsItsRowAndStoresNothingOfIt)
{
    // 256 is one character over the limit of 255; the million tests the length of the message.
    for (const int length : {256, 1'000'000}) {
        SCOPED_TRACE(length);
        const QString longName(length, u'x');
        // Set afresh on each pass and before the import, which takes its answers to message boxes
        // from here.
        Product().m_messages.m_answers = {true, true};
        // The bad row comes first, so the stored second row proves that the import carries on
        // after a failure.
        const QStringList shown = Import(
            Book(u"dlouhe.xlsx"_s, u"CSUObce"_s, kObceHeader, {{"1", longName, "Nová Obec"}, {"2", "Lhota", "Kolín"}}));
        // The expected text goes through the same shortening as the message, so the test does not
        // repeat its format.
        EXPECT_TRUE(shown.join(u'\n').contains(
            u"Délka '%1' ve sloupci 'Název obce' smí být maximálně 255 znaků !"_s.arg(ZyrQuotedValue(longName))))
            << shown.join(u'\n').left(2000).toStdString();
        for (const QString& message : shown)
            EXPECT_LT(message.size(), 500) << message.left(2000).toStdString();
        // Holds on the second pass too, because Lhota is then found under Kolín and updated, not
        // added.
        EXPECT_EQ(Municipalities(kOwnNode), (QStringList{u"533165|Kolín|Kolín|1"_s, u"2|Lhota|Kolín|1"_s}))
            << "the next row is stored";
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Orp WHERE nUzlu = 1"_s), QStringList{u"1"_s})
            << "the failed row's ORP was never kept";
    }
}

// A binary workbook the office suite saved imports its 300 municipalities; the same file with one record's length
// grown by 2048 bytes, which read on from there loses the records of most rows, is refused as damaged and stores
// none of them, where it stored a shorter sheet before.
TEST_P(ExcelMunicipalitySheetsTest, ADamagedBinaryWorkbookStoresNothingWhereTheWholeOneStoresEveryRow)
{
    // Cuts the file name off this source file's path to reach the data folder beside it; the cut
    // works on forward slashes.
    const QString data = QString::fromUtf8(__FILE__).section(u'/', 0, -2) + u"/data/"_s;
    // Taken before either import, so both checks below compare with the seeded state.
    const QStringList before = Municipalities(kOwnNode);
    const QString damaged = m_folder.filePath(u"obce-poskozene.xls"_s);
    // The copy fails if the source is missing or the target exists, and there would be nothing to
    // import, hence the assertion.
    ASSERT_TRUE(QFile::copy(data + u"obce-flipped-record-length.xls"_s, damaged));
    const QString shown = Import(damaged).join(u'\n');
    // The refusal names the check that holds the file and the byte of the workbook's stream where it stands.
    EXPECT_TRUE(shown.contains(u"Sešit .xls je poškozený nebo neúplný: řádky listu nesouhlasí s jeho rozměry (bajt "
                               u"12357 proudu sešitu)."_s))
        << shown.toStdString();
    EXPECT_EQ(Municipalities(kOwnNode), before);

    const QString whole = m_folder.filePath(u"obce.xls"_s);
    ASSERT_TRUE(QFile::copy(data + u"obce-libreoffice.xls"_s, whole));
    const QString stored = Import(whole).join(u'\n');
    EXPECT_TRUE(stored.contains(u"počet řádků: 300 z 300"_s)) << stored.toStdString();
    // The damaged file ran first, so rows it had left behind would also upset this sum: 1 seeded
    // and 300 imported give 301.
    EXPECT_EQ(Municipalities(kOwnNode).size(), before.size() + 300);
}

TEST_P(ExcelMunicipalitySheetsTest, LaterRowsFindWhatEarlierRowsOfTheSheetStored)
{
    // One character over the limit, to make a row fail.
    const QString longName(256, u'x');
    // Lookups ignore capitals and an update takes the row's spelling of the municipality, while a
    // found ORP keeps its own: LHOTA under NOVÁ OBEC ends as LHOTA under Nová Obec. In the third
    // case code 7 belongs to Lhota, so Zahrádka is refused until it comes with 8. In the last, the
    // failed row's Nová Obec is dropped, so the second row makes it as nová obec and the third
    // finds that one.
    const struct
    {
        const char* what;
        QList<QStringList> rows;
        QStringList municipalities;
        QStringList orps;
    } cases[] = {
        {"a municipality and the ORP an earlier row added are found in other capitals",
         {{"1", "Lhota", "Nová Obec"}, {"2", "LHOTA", "NOVÁ OBEC"}},
         {u"533165|Kolín|Kolín|1"_s, u"2|LHOTA|Nová Obec|1"_s},
         {u"Kolín"_s, u"Nová Obec"_s}},
        {"one name under two ORPs stays two records, each found again",
         {{"1", "Lhota", "Nová Obec"}, {"2", "Lhota", "Kolín"}, {"3", "lhota", "nová obec"}, {"4", "LHOTA", "KOLÍN"}},
         {u"533165|Kolín|Kolín|1"_s, u"4|LHOTA|Kolín|1"_s, u"3|lhota|Nová Obec|1"_s},
         {u"Kolín"_s, u"Nová Obec"_s}},
        {"a code an earlier row stored under the ORP refuses another municipality",
         {{"7", "Lhota", "Kolín"}, {"7", "Zahrádka", "kolín"}, {"8", "Zahrádka", "KOLÍN"}},
         {u"533165|Kolín|Kolín|1"_s, u"7|Lhota|Kolín|1"_s, u"8|Zahrádka|Kolín|1"_s},
         {u"Kolín"_s}},
        {"the ORP of a failed row stays unknown to the next row",
         {{"1", longName, "Nová Obec"}, {"2", "Lhota", "nová obec"}, {"3", "Lhota", "Nová Obec"}},
         {u"533165|Kolín|Kolín|1"_s, u"3|Lhota|nová obec|1"_s},
         {u"Kolín"_s, u"nová obec"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Municipalities go before the ORPs they refer to. The seeded 80 and 70 stay, and the node
        // condition spares node 2.
        Exec(u"DELETE FROM Obce WHERE nUzlu = 1 AND nObce <> 80"_s);
        Exec(u"DELETE FROM Orp WHERE nUzlu = 1 AND nOrp <> 70"_s);
        Product().m_messages.m_answers = {true, true, true};
        Import(Book(u"obce.xlsx"_s, u"CSUObce"_s, kObceHeader, c.rows));
        // Names that differ in case alone sort by the database's collation: compared in one order.
        const auto sorted = [](QStringList rows) {
            rows.sort();
            return rows;
        };
        EXPECT_EQ(sorted(Municipalities(kOwnNode)), sorted(c.municipalities));
        EXPECT_EQ(sorted(Rows(u"SELECT NazOrp FROM Orp WHERE nUzlu = 1"_s)), sorted(c.orps));
    }
}

// TEST_P only defines the test bodies; this supplies the database parameters they run with.
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelMunicipalitySheetsTest);

} // namespace ZYR_UNITY_ID
} // namespace
