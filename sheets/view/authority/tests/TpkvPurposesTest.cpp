/*
 * Imports a TPKV_CPKW sheet over five seeded rows of UcelUziti and checks that rows are matched by
 * IdeTpkv and keep their keys. Seed prepares the table, Import runs the same workbook twice, and
 * Purposes reads the rows back in key order, so that fixed positions can be compared. What becomes
 * of a row missing from the sheet depends on its use: C3, used by resource 970, stays cancelled,
 * while the unused C4 is deleted.
 */
#include "sheets/view/authority/tests/TpkvCodeListTestSupport.h"

#include <QRegularExpression>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class TpkvPurposesTest : public TpkvCodeListTest
{
protected:
    void Seed() override
    {
        // Three authority purposes, the third used by a resource, one the sheet drops and nothing
        // uses, and a purpose the node made itself.
        Exec(u"DELETE FROM AnZdroje WHERE nAnZdroje >= 970"_s);
        // Comes after the resources, because resource 970 refers to purpose 922.
        Exec(u"DELETE FROM UcelUziti WHERE nUcelUziti >= 920"_s);
        Exec(u"INSERT INTO UcelUziti (nUcelUziti, gUcelUziti, nUzlu, IdeTpkv, IdeUcelUziti, NazUcelUziti, "
             "JeZruseno, JeTpkv) VALUES "
             "(920, 'G-UU-920', 1, 'C1', 'A', 'první', 'N', 'A'), "
             "(921, 'G-UU-921', 1, 'C2', 'B', 'druhý', 'N', 'A'), "
             "(922, 'G-UU-922', 1, 'C3', 'C', 'třetí', 'N', 'A'), "
             "(923, 'G-UU-923', 1, 'C4', 'E', 'čtvrtý', 'N', 'A'), "
             "(924, 'G-UU-924', 1, NULL, 'D', 'vlastní', 'N', 'N')"_s);
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nUcelUziti) "
             "VALUES (970, 'G-AZ-970', 1, 1, 'Z1', 'Zdroj', 922)"_s);
    }
    QStringList Purposes()
    {
        return Rows(u"SELECT nUcelUziti, IdeTpkv, IdeUcelUziti, NazUcelUziti, JeZruseno, JeTpkv FROM UcelUziti "
                    "WHERE nUzlu = 1 ORDER BY nUcelUziti"_s);
    }
};

TEST_P(TpkvPurposesTest, PurposesKeepTheirKeysWhenTheirCodesSwapAndAUsedDroppedOneStaysCancelled)
{
    CZyrWorkbook book;
    AddSheet(book, u"TPKV_CPKW"_s,
             {{"CPKW_ID", "KOD", "NAZEV", "K_MJ", "PLATNOST"},
              {"C1", "B", "první", "ks", "P"},
              {"C2", "A", "druhý nově", "t", "P"},
              {"C9", "d", "převzatý", "l", "P"}});
    const QString file = Saved(book, u"ucely.xlsx"_s);
    // The second pass works on the result of the first and must change nothing more.
    for (const char* pass : {"first import", "the same again"}) {
        SCOPED_TRACE(pass);
        const QStringList shown = Import(file);
        const QStringList purposes = Purposes();
        // Five seeded rows less C4 make four; C9 adds none, since its code d matches the node's
        // own D regardless of case and takes over row 924.
        ASSERT_EQ(purposes.size(), 4) << purposes.join(u'\n').toStdString() << shown.join(u'\n').toStdString();
        EXPECT_EQ(purposes[0], u"920|C1|B|první|N|A"_s);
        EXPECT_EQ(purposes[1], u"921|C2|A|druhý nově|N|A"_s);
        // The old code C is replaced by a star and five digits, of which only the form is checked.
        EXPECT_TRUE(QRegularExpression(u"^922\\|C3\\|\\*\\d{5}\\|třetí\\|A\\|A$"_s).match(purposes[2]).hasMatch())
            << purposes[2].toStdString();
        EXPECT_EQ(purposes[3], u"924|C9|d|převzatý|N|A"_s) << "the node's own code is taken over";
        EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'TPKV_CPKW' počet řádků: 3 z 3"_s))
            << shown.join(u'\n').toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TpkvPurposesTest);

} // namespace ZYR_UNITY_ID
} // namespace
