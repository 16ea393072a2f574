/*
 * Imports a TPKV_CDZ sheet over four seeded rows of DruhZasob and checks which row every sheet
 * line ends up in. SetUp seeds the table, Import runs the saved workbook twice, and Kinds reads
 * the table back after each pass. P1 and P2 are expected to trade the codes A and B while keeping
 * their keys, and P9, new to the table, to take over the node's own row through its code.
 */
#include "sheets/view/authority/tests/TpkvCodeListTestSupport.h"

#include <QRegularExpression>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class TpkvKindsOfStockTest : public TpkvCodeListTest
{
protected:
    void SetUp() override
    {
        TpkvCodeListTest::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it has to
        // be tested here before any SQL runs.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Three authority kinds, the third used by a record store, and a kind the node made itself.
        Exec(u"DELETE FROM EvidSklady WHERE nEvidSkladu >= 960"_s);
        Exec(u"DELETE FROM DruhZasob WHERE nDruhZasob >= 920"_s);
        Exec(u"INSERT INTO DruhZasob (nDruhZasob, gDruhZasob, nUzlu, IdeTpkv, IdeDruhZasob, NazDruhZasob, "
             "JeZruseno, JeTpkv) VALUES "
             "(920, 'G-DZ-920', 1, 'P1', 'A', 'první', 'N', 'A'), "
             "(921, 'G-DZ-921', 1, 'P2', 'B', 'druhý', 'N', 'A'), "
             "(922, 'G-DZ-922', 1, 'P3', 'C', 'třetí', 'N', 'A'), "
             "(923, 'G-DZ-923', 1, NULL, 'D', 'vlastní', 'N', 'N')"_s);
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, nDruhZasob) VALUES "
             "(960, 'G-ES-960', 1, 'S1', 922)"_s);
    }
    QStringList Kinds()
    {
        return Rows(u"SELECT nDruhZasob, IdeTpkv, IdeDruhZasob, NazDruhZasob, JeZruseno, JeTpkv FROM DruhZasob "
                    "WHERE nUzlu = 1 ORDER BY nDruhZasob"_s);
    }
};

TEST_P(TpkvKindsOfStockTest, KindsKeepTheirKeysWhenTheirCodesMoveAndAUsedDroppedKindStaysCancelled)
{
    CZyrWorkbook book;
    AddSheet(book, u"TPKV_CDZ"_s,
             {{"PKW_ID", "KOD", "NAZEV", "PLATNOST"},
              {"P1", "B", "první", "P"},
              {"P2", "A", "druhý nově", "P"},
              {"P9", "d", "převzatý", "P"}});
    const QString file = Saved(book, u"druhy.xlsx"_s);
    // The second pass starts from what the first one left, without reseeding, and has to give the
    // same four rows.
    for (const char* pass : {"first import", "the same again"}) {
        SCOPED_TRACE(pass);
        const QStringList shown = Import(file);
        const QStringList kinds = Kinds();
        ASSERT_EQ(kinds.size(), 4) << kinds.join(u'\n').toStdString() << shown.join(u'\n').toStdString();
        // The two swapped codes and the node's own code taken over by the authority's new kind.
        EXPECT_EQ(kinds[0], u"920|P1|B|první|N|A"_s);
        EXPECT_EQ(kinds[1], u"921|P2|A|druhý nově|N|A"_s);
        // P3 is missing from the sheet but store 960 uses it, so the row stays cancelled under a
        // replacement code; the five digits after the star are left open.
        EXPECT_TRUE(QRegularExpression(u"^922\\|P3\\|\\*\\d{5}\\|třetí\\|A\\|A$"_s).match(kinds[2]).hasMatch())
            << kinds[2].toStdString();
        EXPECT_EQ(kinds[3], u"923|P9|d|převzatý|N|A"_s);
        EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'TPKV_CDZ' počet řádků: 3 z 3"_s))
            << shown.join(u'\n').toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TpkvKindsOfStockTest);

} // namespace ZYR_UNITY_ID
} // namespace
