#include "sheets/view/authority/tests/TpkvCodeListTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class TpkvDepartmentsTest : public TpkvCodeListTest
{
protected:
    void Seed() override
    {
        // Authority departments: one the sheet keeps, one it drops, one it drops that a record
        // store uses; a department the node made itself.
        Exec(u"DELETE FROM EvidSklady WHERE nEvidSkladu >= 960"_s);
        Exec(u"DELETE FROM Rezorty WHERE nRezortu >= 930"_s);
        Exec(u"INSERT INTO Rezorty (nRezortu, gRezortu, nUzlu, IdeRezortu, NazRezortu, KodRezortu, JeZruseno, "
             "JeTpkv) VALUES "
             "(930, 'G-R-930', 1, 'MV', 'Vnitro', 'K1', 'N', 'A'), "
             "(931, 'G-R-931', 1, 'MO', 'Obrana', 'K2', 'N', 'A'), "
             "(932, 'G-R-932', 1, 'MZ', 'Zdravotnictví', 'K3', 'N', 'A'), "
             "(933, 'G-R-933', 1, 'VL', 'Vlastní', NULL, 'N', 'N')"_s);
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, nRezortu) VALUES "
             "(960, 'G-ES-960', 1, 'S1', 932)"_s);
    }
    // The own node's departments, a new one with the key 0.
    QStringList Departments()
    {
        return Rows(u"SELECT CASE WHEN nRezortu > 933 THEN 0 ELSE nRezortu END, IdeRezortu, NazRezortu, KodRezortu, "
                    "JeZruseno, JeTpkv FROM Rezorty WHERE nUzlu = 1 ORDER BY IdeRezortu"_s);
    }
};

TEST_P(TpkvDepartmentsTest, TheSheetReplacesTheAuthorityDepartmentsAsTheEditionOwnsThem)
{
    CZyrWorkbook book;
    AddSheet(book, u"TPKV_CRST"_s,
             {{"KOD", "ZKRATKA", "NAZEV", "PLATNOST"},
              {"K1", "MV", "Ministerstvo vnitra", "P"},
              {"K4", "MF", " Finance ", "P"},
              {"K5", "MD", "Doprava", "N"}});
    const QString file = Saved(book, u"rezorty.xlsx"_s);
    const struct
    {
        const char* edition;
        QStringList departments;
    } cases[] = {
        // The authority's edition owns what it imports: the cancelled new department goes.
        {"TPKV",
         {u"0|MF|Finance|K4|N|A"_s, u"930|MV|Ministerstvo vnitra|K1|N|A"_s, u"932|MZ|Zdravotnictví|K3|A|A"_s,
          u"933|VL|Vlastní|<NULL>|N|N"_s}},
        // Elsewhere the imported departments are the node's own, and a cancelled one stays.
        {"",
         {u"0|MD|Doprava|K5|A|N"_s, u"0|MF|Finance|K4|N|N"_s, u"930|MV|Ministerstvo vnitra|K1|N|N"_s,
          u"932|MZ|Zdravotnictví|K3|A|A"_s, u"933|VL|Vlastní|<NULL>|N|N"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        Seed();
        UseEdition(QString::fromLatin1(c.edition));
        const QStringList shown = Import(file);
        EXPECT_EQ(Departments(), c.departments) << shown.join(u'\n').toStdString();
        EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'TPKV_CRST' počet řádků: 3 z 3"_s))
            << shown.join(u'\n').toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TpkvDepartmentsTest);

} // namespace ZYR_UNITY_ID
} // namespace
