/*
 * Imports catalogue and set workbooks into a database with known means and compares the stored
 * rows and the shown messages with what is expected; the last test goes the other way and reads
 * back an exported catalogue. The fixture lays four means and one resource before each test, and
 * their fixed keys let a test tell a kept means from an added one. The import tests write a
 * workbook, import it through the base fixture and query the tables. The export test drives the
 * exchange directly, because it has to name a custodian.
 */
#include "sheets/view/authority/tests/TpkvCodeListTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Rows under this header are read by position, so each has 12 cells in this order. The export test
// expects the same captions in the same order.
const QStringList kCatalogueHeader = {"KOD_CZCPA", "SKP_1",   "JKPOV",  "NAZEV",  "NAZEV_NOVY",  "MJ",
                                      "KOD_CPKW",  "KOD_CND", "MAN_MJ", "POM_MJ", "KOEF_MAN_MJ", "KOEF_POM_MJ"};

// The base fixture calls Seed() at the end of its SetUp(), so each test begins with the same means
// whatever the one before it added.
class TpkvCatalogueTest : public TpkvCodeListTest
{
protected:
    void Seed() override
    {
        // Resources and set rows point to means, so they are deleted before the means they name.
        Exec(u"DELETE FROM AnZdroje WHERE nAnZdroje >= 970"_s);
        Exec(u"DELETE FROM ProstrSoupr WHERE nUzlu = 1"_s);
        Exec(u"DELETE FROM Prostr WHERE nUzlu = 1"_s);
        // The authority's means: one the sheet keeps, one dropped that a resource uses, one dropped
        // that nothing uses; a means the node made itself, which the sheet renames.
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, JeZruseno, JeTpkv) VALUES "
             "(970, 'G-P-970', 1, 'Deka', 'N', 'A'), (971, 'G-P-971', 1, 'Použitá', 'N', 'A'), "
             "(972, 'G-P-972', 1, 'Stará', 'N', 'A'), (973, 'G-P-973', 1, 'Vlastní', 'N', 'N')"_s);
        // This resource is the only use of means 971. It is why the catalogue import must keep 971
        // as cancelled, while 972, which nothing uses, disappears.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr) VALUES "
             "(970, 'G-A-970', 1, 1, 'R1', 'Zdroj', 971)"_s);
    }
    QStringList Catalogue()
    {
        // The outer joins keep a means that has no unit or supply code; a missing text shows as
        // "-" and a missing coefficient as -1, so NULL can be told from a real value.
        QStringList rows =
            Rows(u"SELECT p.nProstr, p.NazProstr, p.JeZruseno, p.JeTpkv, COALESCE(m.IdeMJ, '-'), "
                 "COALESCE(mm.IdeMJ, '-'), COALESCE(n.IdeNd, '-'), COALESCE(p.KoefMJMan, -1) FROM Prostr p "
                 "LEFT JOIN MJ m ON m.nMJ = p.nMJ LEFT JOIN MJ mm ON mm.nMJ = p.nMJMan "
                 "LEFT JOIN Nd n ON n.nNd = p.nNd WHERE p.nUzlu = 1 ORDER BY p.NazProstr"_s);
        for (QString& row : rows) {
            QStringList fields = row.split(u'|');
            // Keys above the seeded ones are given by the database and cannot be foretold, so they
            // show as 0. A seeded means that was deleted and added again would therefore show 0
            // instead of its own key.
            if (fields.value(0).toLong() > 973)
                fields[0] = u"0"_s;
            // Going through a number drops trailing zeros: 2.5000 and 2.5 both become "2.5",
            // whichever way the database writes the column.
            fields[7] = QString::number(fields.value(7).toDouble());
            row = fields.join(u'|');
        }
        return rows;
    }
};

// Row 1 keeps Deka under key 970, row 2 renames means 973 to Stan and makes it the authority's,
// and row 3 adds Lano. On the second pass the old name Vlastní is gone, yet row 2 must settle on
// the existing Stan: all 3 rows count again and no further means appears.
TEST_P(TpkvCatalogueTest, TheCatalogueRevivesRenamesAndAddsMeansAndDropsTheUnusedOnes)
{
    const QString file = SavedSheet(u"TPKV_KATALOG"_s,
                                    {kCatalogueHeader,
                                     {"01.1", "S1", "100", "Deka", "", "ks", "C1", "N1", "bal", "", "2.5", ""},
                                     {"01.2", "S1", "101", "Vlastní", "Stan", "ks", "C1", "N1", "", "", "'2,5", ""},
                                     {"01.3", "S2", "102", "Lano", "", "m", "C1", "N2", "", "", "", ""}},
                                    u"katalog.xlsx"_s);
    for (const char* pass : {"first import", "the same again"}) {
        SCOPED_TRACE(pass);
        const QStringList shown = Import(file);
        // A number cell and a text cell with a comma give the same coefficient.
        EXPECT_EQ(Catalogue(), (QStringList{u"970|Deka|N|A|ks|bal|N1|2.5"_s, u"0|Lano|N|A|m|-|N2|-1"_s,
                                            u"971|Použitá|A|A|-|-|-|-1"_s, u"973|Stan|N|A|ks|-|N1|2.5"_s}))
            << shown.join(u'\n').toStdString();
        EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'TPKV_KATALOG' počet řádků: 3 z 3"_s))
            << shown.join(u'\n').toStdString();
    }
}

// Of the four rows the second repeats the pair of the first and the third has a member name of 300
// characters; both fail. The last one has no quantity and is still stored, with NULL shown as "-".
// That gives 2 of 4, and a failed row does not stop those after it.
TEST_P(TpkvCatalogueTest, ASetRowAddsItsMembersOnceAndAnOverlongNameFailsOnlyItsRow)
{
    const QString file = SavedSheet(u"TPKV_SOUPRAVY"_s,
                                    {{"SKP_1", "INDEX_MAT", "NAZEV_SOUPRAVY", "NAZEV_PRVKU_SOUPRAVY", "MNOZSTVI", "MJ"},
                                     {"S1", "1", "Deka", "Nový prvek", "2.5", "ks"},
                                     {"S1", "1", "Deka", "Nový prvek", "3", "ks"},
                                     {"S1", "1", "Deka", QString(300, u'x'), "1", "ks"},
                                     {"S1", "1", "Deka", "Stará", "", "ks"}},
                                    u"soupravy.xlsx"_s);
    const QStringList shown = Import(file);
    const QStringList sets = Rows(u"SELECT v.NazProstr, p.NazProstr, COALESCE(m.IdeMJ, '-'), COALESCE(s.Mno, '-') "
                                  "FROM ProstrSoupr s JOIN Prostr v ON v.nProstr = s.nProstrVys "
                                  "JOIN Prostr p ON p.nProstr = s.nProstr LEFT JOIN MJ m ON m.nMJ = p.nMJ "
                                  "WHERE s.nUzlu = 1 ORDER BY p.NazProstr"_s);
    // A pair the sets hold already fails; a member new to the catalogue gets the unit "-".
    EXPECT_EQ(sets, (QStringList{u"Deka|Nový prvek|-|2.5000"_s, u"Deka|Stará|-|-"_s}))
        << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'TPKV_SOUPRAVY' počet řádků: 2 z 4"_s))
        << shown.join(u'\n').toStdString();
    // Four seeded means and the one new member make five, so the row with the overlong name left
    // no means behind.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Prostr WHERE nUzlu = 1"_s), QStringList{u"5"_s});
}

TEST_P(TpkvCatalogueTest, LaterRowsFindTheMeansThatEarlierRowsAddedAsASetOrAsAMember)
{
    // A set and a member are both means of the catalogue, found by their names without regard to
    // case: a set names the means an earlier row added as a member and the other way round, and a
    // row whose set and member share a name adds the means once.
    const QString file = SavedSheet(u"TPKV_SOUPRAVY"_s,
                                    {{"SKP_1", "INDEX_MAT", "NAZEV_SOUPRAVY", "NAZEV_PRVKU_SOUPRAVY", "MNOZSTVI", "MJ"},
                                     {"S1", "1", "Souprava A", "Lopata", "1", "ks"},
                                     {"S1", "1", "SOUPRAVA A", "Krumpáč", "2", "ks"},
                                     {"S1", "1", "lopata", "souprava a", "3", "ks"},
                                     {"S1", "1", "Kbelík", "KBELÍK", "4", "ks"},
                                     {"S1", "1", "Souprava A", "LOPATA", "5", "ks"},
                                     {"S1", "1", "Nová souprava", "lopata", "6", "ks"},
                                     {"S1", "1", "kbelík", "Krumpáč", "7", "ks"}},
                                    u"soupravy-jmena.xlsx"_s);
    const QStringList shown = Import(file);
    // Only the fifth row fails: apart from case, its pair is that of the first row. The third row
    // names the same two means with set and member exchanged, which is a different pair and is
    // stored.
    EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'TPKV_SOUPRAVY' počet řádků: 6 z 7"_s))
        << shown.join(u'\n').toStdString();
    // Ordered by the key of the set row, so the list follows the sheet. The fourth row shows
    // KBELÍK on both sides, the member's spelling, although its set is written Kbelík.
    EXPECT_EQ(Rows(u"SELECT v.NazProstr, p.NazProstr, s.Mno FROM ProstrSoupr s "
                   "JOIN Prostr v ON v.nProstr = s.nProstrVys JOIN Prostr p ON p.nProstr = s.nProstr "
                   "WHERE s.nUzlu = 1 ORDER BY s.nProstrSoupr"_s),
              (QStringList{u"Souprava A|Lopata|1.0000"_s, u"Souprava A|Krumpáč|2.0000"_s, u"Lopata|Souprava A|3.0000"_s,
                           u"KBELÍK|KBELÍK|4.0000"_s, u"Nová souprava|Lopata|6.0000"_s, u"KBELÍK|Krumpáč|7.0000"_s}))
        << shown.join(u'\n').toStdString();
    // Ordered by key, the list shows the order of creation: Lopata before Souprava A, so a row
    // adds its member before its set. Five new names follow the four seeded ones.
    EXPECT_EQ(Rows(u"SELECT NazProstr FROM Prostr WHERE nUzlu = 1 ORDER BY nProstr"_s),
              (QStringList{u"Deka"_s, u"Použitá"_s, u"Stará"_s, u"Vlastní"_s, u"Lopata"_s, u"Souprava A"_s,
                           u"Krumpáč"_s, u"KBELÍK"_s, u"Nová souprava"_s}))
        << "each means once, as the row that added it spelt it";
}

TEST_P(TpkvCatalogueTest, TheExportWritesOneCustodiansPairedReferenceMeansByNodeAndName)
{
    // Pairing rows go before the materials and means they refer to. The tables are emptied for all
    // nodes, so nothing but the rows laid below can reach the export.
    for (const char* table : {"ZepoKontSpar", "ZepoMatSpar", "ZepoProstrSpar", "ZepoMat", "ZepoProstr"})
        Exec(u"DELETE FROM "_s + QString::fromLatin1(table));
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) SELECT 2, 'U-2', 'Jiný uzel' "
         "WHERE NOT EXISTS (SELECT 1 FROM Uzle WHERE nUzlu = 2)"_s);
    // Node 2 may have existed already with another identifier than the one inserted above, so the
    // identifier is read back instead of assumed.
    const QString custodian = Rows(u"SELECT gUzlu FROM Uzle WHERE nUzlu = 2"_s).value(0);
    Exec(
        u"INSERT INTO ZepoProstr (nZepoProstr, gZepoProstr, nUzlu, NazProstr, IdeMJ, Jkpov, IdeCzCpa, KoefMJMan) "
        "VALUES (1, 'G-P-1', 1, 'Deka', 'ks', '100', '01.1', 2.5), (2, 'G-P-2', 1, 'Stan', 'm', '200', '01.2', NULL)"_s);
    // Pairings 10 and 11 qualify; 12 has no reference means and 13 belongs to another custodian.
    // The pairing names sort opposite to the reference names, a-stan before b-deka but Deka before
    // Stan, so the order of the output shows which name it was sorted by.
    Exec(u"INSERT INTO ZepoProstrSpar (nZepoProstrSpar, gZepoProstrSpar, nUzlu, gUzluSpar, NazProstr, nZepoProstr) "
         "VALUES (10, 'G-PS-10', 1, '"_s +
         custodian + u"', 'b-deka', 1), (11, 'G-PS-11', 1, '"_s + custodian +
         u"', 'a-stan', 2), (12, 'G-PS-12', 1, '"_s + custodian +
         u"', 'bez reference', NULL), (13, 'G-PS-13', 1, 'G-JINY', 'cizí', 1)"_s);
    // The exchange is run here without the fixture's Run(), which otherwise resets the opened
    // files and the messages.
    m_opened.clear();
    Product().m_bCommandLine = false;
    Product().m_messages.m_messages.clear();
    {
        // The workbook is handed over when the exchange is done.
        CExcelExchange exchange(&ZyrDb());
        exchange.Init();
        exchange.SelectTable(CExcelExchange::kTableTpkvCatalogue);
        // The custodian must be set before Run(); it selects whose pairings are written.
        exchange.m_gExportCustodian = custodian;
        exchange.Run();
    }
    EXPECT_EQ(Product().m_messages.Texts(), QStringList{}) << "an export shows no message";
    // Fatal on failure, because the first opened path is used right after it.
    ASSERT_EQ(m_opened.size(), 1);
    // As the office suite reads the workbook and saves it again.
    CZyrWorkbook book;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(Converted(m_opened[0], u"xlsx"_s), book));
    const CZyrWorksheet* sheet = SheetOf(book, u"TPKV_KATALOG"_s);
    ASSERT_TRUE(sheet);
    QStringList lines;
    // Four rows are read though only three are expected to be filled: the empty fourth proves that
    // no further pairing was written.
    for (int row = 1; row <= 4; ++row) {
        QStringList cells;
        for (int column = 1; column <= 12; ++column) {
            const CZyrCell* cell = sheet->Find(row, column);
            // The cell's text shows the coefficient as 2,5. Since the cells are joined by commas
            // as well, it looks like two fields in the expected line. A cell that does not exist
            // gives an empty text, the same as an empty one.
            cells << (cell ? ZyrFormulaBarText(*cell) : QString());
        }
        lines << cells.join(u',');
    }
    // Only the custodian's pairings with a reference means, by the pairing's name; a coefficient is a number cell.
    EXPECT_EQ(lines, (QStringList{u"KOD_CZCPA,SKP_1,JKPOV,NAZEV,NAZEV_NOVY,MJ,KOD_CPKW,KOD_CND,MAN_MJ,POM_MJ,"
                                  "KOEF_MAN_MJ,KOEF_POM_MJ"_s,
                                  u"01.2,,200,Stan,,m,,,,,,"_s, u"01.1,,100,Deka,,ks,,,,,2,5,"_s, u",,,,,,,,,,,"_s}));
}

// Parameterised tests run only when they are instantiated; this does it for the test databases.
ZYR_INSTANTIATE_DATABASE_TESTS(TpkvCatalogueTest);

} // namespace ZYR_UNITY_ID
} // namespace
