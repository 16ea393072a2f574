#include "codelists/RsCzCpa.h"
#include "sheets/view/authority/tests/TpkvCodeListTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class TpkvCzCpaTest : public TpkvCodeListTest
{
protected:
    void Seed() override
    {
        // Three classes: one the sheet keeps, one it drops, one it drops that a means uses; a
        // class of another node.
        Exec(u"DELETE FROM Prostr WHERE nProstr >= 950"_s);
        Exec(u"DELETE FROM CzCpa WHERE nCzCpa >= 980"_s);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) SELECT 2, 'U-2', 'Jiný uzel' "
             "WHERE NOT EXISTS (SELECT 1 FROM Uzle WHERE nUzlu = 2)"_s);
        Exec(u"INSERT INTO CzCpa (nCzCpa, gCzCpa, nUzlu, IdeCzCpa, NazCzCpa, JeZruseno) VALUES "
             "(980, 'G-CPA-980', 1, '01', 'Plodiny', 'N'), "
             "(981, 'G-CPA-981', 1, '02', 'Dřevo', 'N'), "
             "(982, 'G-CPA-982', 1, '03', 'Ryby', 'N'), "
             "(983, 'G-CPA-983', 2, '02', 'Cizí dřevo', 'N')"_s);
        Exec(
            u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nCzCpa) VALUES (950, 'G-P-950', 1, 'Pstruh', 982)"_s);
    }
    // The classes of both nodes, a new one with the key 0.
    QStringList Classes()
    {
        return Rows(u"SELECT CASE WHEN nCzCpa > 983 THEN 0 ELSE nCzCpa END, nUzlu, IdeCzCpa, NazCzCpa, JeZruseno "
                    "FROM CzCpa WHERE nCzCpa >= 980 ORDER BY nUzlu, IdeCzCpa"_s);
    }
};

TEST_P(TpkvCzCpaTest, SectionRowsAreSkippedAndTheClassesReplaceTheNodesCopy)
{
    CRsCzCpa declared;
    declared.Initialize();
    int size = 0;
    for (const CZyrColumn& column : declared.GetColumns()) {
        if (column.name == u"NazCzCpa"_s)
            size = column.length;
    }
    ASSERT_GT(size, 0);
    const QString longName = QString(size, u'n') + u"konec"_s;
    // The codes are text cells, as the classification keeps them.
    CZyrWorkbook book;
    AddSheet(book, u"CZ-CPA"_s,
             {{"Kód", "Název položky"},
              {"A", "Produkty zemědělství"},
              {"'01", "Plodiny a živočichové"},
              {"'01.1", longName},
              {"B", "Těžba"}});
    const QString file = Saved(book, u"czcpa.xlsx"_s);
    // Text codes stay text when LibreOffice saves the workbook again, in either format.
    for (const QString& format : {u"xlsx"_s, u"xls"_s, u"native"_s}) {
        Seed();
        const QString path = Converted(file, format);
        for (const char* pass : {"first import", "the same again"}) {
            SCOPED_TRACE(format.toStdString() + ", " + pass);
            const QStringList shown = Import(path);
            // The dropped class goes, the used one stays cancelled; a long name is cut to the column.
            EXPECT_EQ(Classes(),
                      QStringList({u"980|1|01|Plodiny a živočichové|N"_s, u"0|1|01.1|%1|N"_s.arg(QString(size, u'n')),
                                   u"982|1|03|Ryby|A"_s, u"983|2|02|Cizí dřevo|N"_s}))
                << shown.join(u'\n').toStdString();
            EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'CZ-CPA' počet řádků: 2 z 4"_s))
                << shown.join(u'\n').toStdString();
            if (format != u"native"_s)
                continue;
            // The section rows are not marked: the workbook stays as the user's file holds it, which is not offered
            // again as if the import had written it (a marked workbook would be, as a copy).
            EXPECT_TRUE(m_opened.isEmpty()) << m_opened.join(u'|').toStdString();
        }
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TpkvCzCpaTest);

} // namespace ZYR_UNITY_ID
} // namespace
