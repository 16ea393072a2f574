/*
 * Imports the supplies sheet TPKV_CND over a prepared set of supplies and checks which are
 * updated, taken over, cancelled, removed or added, and how their departments are linked. Seed()
 * lays down rows with fixed keys, the import changes them, and Supplies() reads them back as one
 * text per supply. The expected texts rely on those keys, so a change to the seeded rows has to be
 * followed in Supplies() and in both tests.
 */
#include "codelists/RsNd.h"
#include "framework/util/TextHelpers.h"
#include "sheets/view/authority/tests/TpkvCodeListTestSupport.h"

#include <QRegularExpression>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class TpkvSuppliesTest : public TpkvCodeListTest
{
protected:
    void Seed() override
    {
        // Authority supplies: one kept, one whose code moved, one dropped that a means uses, one
        // dropped that nothing uses; a supply the node made itself; one department.
        Exec(u"DELETE FROM Prostr WHERE nProstr >= 950"_s);
        // Means point to supplies and supplies to departments, so the rows are deleted in that
        // order. The open-ended range also removes supplies that an import added with keys above
        // 944.
        Exec(u"DELETE FROM Nd WHERE nNd >= 940"_s);
        Exec(u"DELETE FROM Rezorty WHERE nRezortu >= 930"_s);
        Exec(u"INSERT INTO Rezorty (nRezortu, gRezortu, nUzlu, IdeRezortu, NazRezortu, JeZruseno, JeTpkv) VALUES "
             "(930, 'G-R-930', 1, 'MV', 'Vnitro', 'N', 'A')"_s);
        // Supply 942 has no authority code, so an import can find it just by its own code N5.
        // Supply 943 is the one the means below uses; 944 is used by nothing.
        Exec(u"INSERT INTO Nd (nNd, gNd, nUzlu, IdeTpkv, IdeNd, NazNd, JeZruseno, JeTpkv, nRezortu) VALUES "
             "(940, 'G-ND-940', 1, 'G1', 'N1', 'voda', 'N', 'A', 930), "
             "(941, 'G-ND-941', 1, 'G2', 'N2', 'chléb', 'N', 'A', NULL), "
             "(942, 'G-ND-942', 1, NULL, 'N5', 'vlastní', 'N', 'N', NULL), "
             "(943, 'G-ND-943', 1, 'G3', 'N4', 'léky', 'N', 'A', NULL), "
             "(944, 'G-ND-944', 1, 'G4', 'N6', 'palivo', 'N', 'A', NULL)"_s);
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nNd) VALUES (950, 'G-P-950', 1, 'Léky', 943)"_s);
    }
    // The own node's supplies with their departments' names, a new supply with the key 0.
    QStringList Supplies()
    {
        // A new supply's key is whatever the database hands out, so keys above 944, the highest
        // seeded one, are shown as 0.
        return Rows(u"SELECT CASE WHEN n.nNd > 944 THEN 0 ELSE n.nNd END, n.IdeTpkv, n.IdeNd, n.NazNd, n.JeZruseno, "
                    "n.JeTpkv, COALESCE(r.NazRezortu, '-') FROM Nd n LEFT JOIN Rezorty r ON r.nRezortu = n.nRezortu "
                    "WHERE n.nUzlu = 1 ORDER BY n.IdeTpkv"_s);
    }
};

TEST_P(TpkvSuppliesTest, SuppliesTakeOverTheNodesCodesAndLinkOrAddTheirDepartments)
{
    CZyrWorkbook book;
    // G1 has an empty department, which must clear its link to 930. G2 changes its code from N2 to
    // N3 and spells the department in small letters. G5 meets the node's N5 through n5. G3 and G4
    // are left out.
    AddSheet(book, u"TPKV_CND"_s,
             {{"GUID", "KOD", "NAZEV", "KODMJ", "PLATNOST", "TYP", "Rezort"},
              {"G1", "N1", "pitná voda", "l", "P", "1", ""},
              {"G2", "N3", "chléb", "kg", "P", "1", "vnitro"},
              {"G5", "n5", "převzatá", "ks", "P", "2", ""},
              {"G6", "N7", "nová", "ks", "P", "2", "Neznámý rezort"}});
    const QString file = Saved(book, u"dodavky.xlsx"_s);
    for (const char* edition : {"TPKV", ""}) {
        Seed();
        UseEdition(QString::fromLatin1(edition));
        // The edition decides the flag written to the supplies found in the sheet. Supply 943 is
        // not in the sheet, so it keeps its A in both editions.
        const QString own = *edition ? u"A"_s : u"N"_s;
        // The second pass runs on the result of the first, without Seed(). It would show a
        // department added twice or a supply that is not found again by its code.
        for (const char* pass : {"first import", "the same again"}) {
            SCOPED_TRACE(std::string(edition) + ", " + pass);
            const QStringList shown = Import(file);
            const QStringList supplies = Supplies();
            // Four supplies from the sheet and the cancelled 943; the unused 944 is gone.
            ASSERT_EQ(supplies.size(), 5) << supplies.join(u'\n').toStdString() << shown.join(u'\n').toStdString();
            // The name of a department is found whatever its capitals; the node's own supply is
            // taken over by its code; a used supply that left the sheet stays cancelled, renamed.
            EXPECT_EQ(supplies[0], u"940|G1|N1|pitná voda|N|%1|-"_s.arg(own));
            EXPECT_EQ(supplies[1], u"941|G2|N3|chléb|N|%1|Vnitro"_s.arg(own));
            // The new code is an asterisk and five digits. The digits are not fixed, so a pattern
            // is matched.
            EXPECT_TRUE(
                QRegularExpression(u"^943\\|G3\\|\\*\\d{5}\\|léky\\|A\\|A\\|-$"_s).match(supplies[2]).hasMatch())
                << supplies[2].toStdString();
            // The key 942 proves that the node's own supply was edited and given the code G5, not
            // replaced by a new one.
            EXPECT_EQ(supplies[3], u"942|G5|n5|převzatá|N|%1|-"_s.arg(own));
            EXPECT_EQ(supplies[4], u"0|G6|N7|nová|N|%1|Neznámý rezort"_s.arg(own));
            EXPECT_EQ(Rows(u"SELECT nUzlu FROM Rezorty WHERE NazRezortu = 'Neznámý rezort'"_s), QStringList{u"1"_s})
                << "the unknown department is added once, in the own node";
            EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'TPKV_CND' počet řádků: 4 z 4"_s))
                << shown.join(u'\n').toStdString();
        }
    }
}

TEST_P(TpkvSuppliesTest, AnOverlongNameFailsOnlyItsRowAndAddsNoDepartment)
{
    // The limit is read from the declared columns, so the test follows a change of the column's
    // length. If no column has this name, size stays 0 and the assertion below stops the test.
    CRsNd declared;
    declared.Initialize();
    int size = 0;
    for (const CZyrColumn& column : declared.GetColumns()) {
        if (column.name == u"NazNd"_s)
            size = column.length;
    }
    ASSERT_GT(size, 0);
    const QString longName(size + 1, u'x');
    CZyrWorkbook book;
    AddSheet(book, u"TPKV_CND"_s,
             {{"GUID", "KOD", "NAZEV", "KODMJ", "PLATNOST", "TYP", "Rezort"},
              {"G1", "N1", "pitná voda", "l", "P", "1", ""},
              {"G7", "N8", longName, "ks", "P", "1", "Další rezort"},
              {"G6", "N7", "nová", "ks", "P", "2", ""}});
    const QStringList shown = Import(Saved(book, u"dlouhy.xlsx"_s));
    // Sorted by key: where a missing identifier sorts differs between the kinds.
    QStringList supplies = Supplies();
    // A text sort puts 0 before 940, 942 and 943, so the order no longer depends on the database.
    supplies.sort();
    // Supplies 941 and 944 left the sheet unused and are gone; 943 is used and stays. G6 is added
    // and G7 failed.
    ASSERT_EQ(supplies.size(), 4) << supplies.join(u'\n').toStdString() << shown.join(u'\n').toStdString();
    EXPECT_EQ(supplies[0], u"0|G6|N7|nová|N|N|-"_s);
    EXPECT_EQ(supplies[1], u"940|G1|N1|pitná voda|N|N|-"_s);
    EXPECT_EQ(supplies[2], u"942|<NULL>|N5|vlastní|N|N|-"_s);
    EXPECT_TRUE(supplies[3].startsWith(u"943|G3|*"_s)) << supplies[3].toStdString();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Rezorty WHERE NazRezortu = 'Další rezort'"_s), QStringList{u"0"_s})
        << "the failed row leaves no department behind";
    EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'TPKV_CND' počet řádků: 2 z 3"_s))
        << shown.join(u'\n').toStdString();
    ASSERT_EQ(m_opened.size(), 1);
    CZyrWorkbook handed;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(m_opened[0], handed));
    const CZyrWorksheet* sheet = SheetOf(handed, u"TPKV_CND"_s);
    ASSERT_TRUE(sheet);
    // Seven columns, so the mark is in column 8 and the error in column 9. Row 3 is the second
    // data row.
    ASSERT_TRUE(sheet->Find(3, 8) && sheet->Find(3, 9));
    EXPECT_EQ(ZyrFormulaBarText(*sheet->Find(3, 8)), u"*"_s);
    const QString message =
        u"Délka '%1' ve sloupci 'NAZEV' smí být maximálně %2 znaků !"_s.arg(ZyrQuotedValue(longName)).arg(size);
    EXPECT_TRUE(ZyrFormulaBarText(*sheet->Find(3, 9)).contains(message))
        << ZyrFormulaBarText(*sheet->Find(3, 9)).toStdString();
    // The good rows on both sides of the failed one must carry no mark.
    EXPECT_EQ(sheet->Find(2, 8), nullptr);
    EXPECT_EQ(sheet->Find(4, 8), nullptr);
}

ZYR_INSTANTIATE_DATABASE_TESTS(TpkvSuppliesTest);

} // namespace ZYR_UNITY_ID
} // namespace
