/*
 * Checks that a workbook cut in half is refused with a message and adds no rows, while the same
 * workbook left whole does add some. For each sheet the test builds a workbook, writes a shortened
 * copy beside it, and imports the copy before the original. Row counts taken before the first
 * import serve as the baseline for both checks, so the order of the two imports matters.
 */
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The municipalities', map objects' and railway register's sheets each in a workbook of its own row, whole and cut
// in half as an interrupted copy leaves it.
class ExcelTruncatedWorkbookTest : public ExcelRegisterSheetTest
{
protected:
    // The rows of every table these sheets write.
    QStringList Counts()
    {
        // Each entry pairs a table with its count, such as "Obce: 1", so a failed comparison shows
        // which table changed. A change that keeps the number of rows goes unnoticed here.
        QStringList counts;
        for (const char* table :
             {"CzNuts", "Orp", "Obce", "Shp", "ShpObj", "ShpObjData", "InfraDopravny", "InfraTrate", "InfraUseky"})
            counts << QLatin1String(table) + u": "_s +
                          Rows(u"SELECT COUNT(*) FROM %1"_s.arg(QLatin1String(table))).value(0);
        return counts;
    }
    QString Truncated(const QString& whole, const QString& name)
    {
        const QByteArray bytes = ReadFile(whole);
        const QString path = m_folder.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        // Integer division rounds down: 9001 bytes leave 4500. An xlsx file is a zip archive with
        // its directory at the end, so the cut removes what a reader needs to open it.
        out.write(bytes.left(bytes.size() / 2));
        return path;
    }
};

TEST_P(ExcelTruncatedWorkbookTest, ATruncatedWorkbookStoresNothingWhileTheWholeOneStoresItsRow)
{
    const STypedSheet cases[] = {
        {u"CSUObceRP"_s,
         {"Kód obce s r.p.", "Název obce s r.p.", "NUTS okresu", "Název okresu", "NUTS kraje", "Název kraje"},
         {{"2104", "Kolín", "CZ0204", "Kolín", "CZ020", "Středočeský kraj"}}},
        {u"CSUObce"_s, {"Kód obce", "Název obce", "Název obce s r.p."}, {{"533165", "Kolín", "Kolín"}}},
        {u"QelMapObj"_s,
         {"Název skupiny mapových objektů", "Typ mapového objektu", "Název mapového objektu", "Ident.map.obj.",
          "Nový název mapového objektu", "Nový ident.map.obj.", "Typ fyzického tvaru", "Prvek", "Poř.souř.",
          "Souřadnice X", "Souřadnice Y", "Poznámka"},
         {{"Hasiči", "Bod", "Hydrant", "H1", "", "", "Bod", "0", "0", "1,5", "2,5", ""}}},
        {u"ZelDopravny"_s,
         {"EVID_CIS", "NAZ_DOPR", "NAZ_TAR", "TAR", "PRISL", "IDE_MAP", "NAZ_MAP"},
         {{"7001", "Stará", "Stará t.", "T", "Pl", "M1", "Mapa"}}},
        {u"ZelTrate"_s, {"IDE_TRATE", "NAZ_TRATE"}, {{"170", "Praha - Cheb"}}},
        {u"ZelUseky"_s,
         {"STR", "TRAT", "IDE_USEKU", "POR", "DELKA", "NAZ_STAN_OD", "IDE_STAN_OD", "NAZ_STAN_DO", "IDE_STAN_DO"},
         {{"Plzeň", "170", "U1", "1", "1200", "Nová t.", "7002", "Stará t.", "7001"}}},
    };
    for (const STypedSheet& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString whole = Book(c.name + u".xlsx"_s, c.name, c.header, c.rows);
        const QString truncated = Truncated(whole, c.name + u"-useknuty.xlsx"_s);
        // Taken anew for each case, since whole workbooks imported earlier in the loop have
        // already raised the counts.
        const QStringList before = Counts();
        const QString shown = Import(truncated).join(u'\n');
        EXPECT_TRUE(shown.contains(u"Nepodařilo se otevřít soubor '%1' !"_s.arg(truncated))) << shown.toStdString();
        EXPECT_EQ(Counts(), before);
        Import(whole);
        // The whole row must be new to at least one counted table, as a mere update would leave
        // the counts equal.
        EXPECT_NE(Counts(), before) << "the whole workbook stores its row";
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExcelTruncatedWorkbookTest);

} // namespace ZYR_UNITY_ID
} // namespace
