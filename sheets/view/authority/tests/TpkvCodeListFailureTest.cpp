/*
 * Checks that importing a workbook of six code lists is all or nothing. Each case builds a
 * workbook with one defect, imports it, and compares all six tables with a snapshot taken just
 * before. Book() derives the faulty workbooks from the shared sheets by leaving out one column. A
 * final import of the complete workbook shows that the same sheets really do change every list,
 * without which the unchanged tables would prove little.
 */
#include "sheets/view/authority/tests/TpkvCodeListTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Each of the six code lists with a sheet of rows that would change it.
const QList<std::pair<QString, QList<QStringList>>> kSheets = {
    {u"CZ-CPA"_s, {{"Kód", "Název položky"}, {"'01", "Plodiny"}}},
    {u"TPKV_CMJ"_s, {{"KOD", "POPIS", "ZKR", "PLATNOST"}, {"K01", "kusy", "ks", "P"}}},
    {u"TPKV_CND"_s,
     {{"GUID", "KOD", "NAZEV", "KODMJ", "PLATNOST", "TYP", "Rezort"}, {"G1", "N1", "voda", "l", "P", "1", "Nový"}}},
    {u"TPKV_CDZ"_s, {{"PKW_ID", "KOD", "NAZEV", "PLATNOST"}, {"P1", "A", "první", "P"}}},
    {u"TPKV_CRST"_s, {{"KOD", "ZKRATKA", "NAZEV", "PLATNOST"}, {"K1", "MV", "Vnitro", "P"}}},
    {u"TPKV_CPKW"_s, {{"CPKW_ID", "KOD", "NAZEV", "K_MJ", "PLATNOST"}, {"C1", "A", "první", "ks", "P"}}},
};

// The authority row seeded in each list: table, key column, key.
const struct
{
    const char* table;
    const char* key;
    // The key of a row that the matching sheet does not contain: unit 910 has the code K02, while
    // the sheet brings only K01. A complete import therefore removes it.
    int seeded;
} kSeeded[] = {{"MJ", "nMJ", 910},
               {"Rezorty", "nRezortu", 930},
               {"Nd", "nNd", 940},
               {"DruhZasob", "nDruhZasob", 920},
               {"UcelUziti", "nUcelUziti", 920},
               {"CzCpa", "nCzCpa", 980}};

// Seed() runs before the test and again for each case within it, so it must also clear what an
// earlier import left behind.
class TpkvCodeListFailureTest : public TpkvCodeListTest
{
protected:
    void Seed() override
    {
        // An authority row in each list that every sheet above would cancel and delete.
        Exec(u"DELETE FROM Prostr WHERE nProstr >= 950"_s);
        // Means and supplies go before the units and departments they can refer to. The limits are
        // open upwards, so rows that an import added above the seeded keys are deleted as well.
        Exec(u"DELETE FROM Nd WHERE nNd >= 940"_s);
        Exec(u"DELETE FROM Rezorty WHERE nRezortu >= 930"_s);
        Exec(u"DELETE FROM MJ WHERE nMJ >= 910"_s);
        Exec(u"DELETE FROM DruhZasob WHERE nDruhZasob >= 920"_s);
        Exec(u"DELETE FROM UcelUziti WHERE nUcelUziti >= 920"_s);
        Exec(u"DELETE FROM CzCpa WHERE nCzCpa >= 980"_s);
        Exec(u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, NazMJ, KodMJ, JeZruseno, JeTpkv) VALUES "
             "(910, 'G-MJ-910', 1, 'bal', 'balení', 'K02', 'N', 'A')"_s);
        Exec(u"INSERT INTO Rezorty (nRezortu, gRezortu, nUzlu, IdeRezortu, NazRezortu, JeZruseno, JeTpkv) VALUES "
             "(930, 'G-R-930', 1, 'MO', 'Obrana', 'N', 'A')"_s);
        Exec(u"INSERT INTO Nd (nNd, gNd, nUzlu, IdeTpkv, IdeNd, NazNd, JeZruseno, JeTpkv) VALUES "
             "(940, 'G-ND-940', 1, 'G2', 'N2', 'chléb', 'N', 'A')"_s);
        Exec(u"INSERT INTO DruhZasob (nDruhZasob, gDruhZasob, nUzlu, IdeTpkv, IdeDruhZasob, NazDruhZasob, JeZruseno, "
             "JeTpkv) VALUES (920, 'G-DZ-920', 1, 'P2', 'B', 'druhý', 'N', 'A')"_s);
        Exec(u"INSERT INTO UcelUziti (nUcelUziti, gUcelUziti, nUzlu, IdeTpkv, IdeUcelUziti, NazUcelUziti, JeZruseno, "
             "JeTpkv) VALUES (920, 'G-UU-920', 1, 'C2', 'B', 'druhý', 'N', 'A')"_s);
        Exec(u"INSERT INTO CzCpa (nCzCpa, gCzCpa, nUzlu, IdeCzCpa, NazCzCpa, JeZruseno) VALUES "
             "(980, 'G-CPA-980', 1, '02', 'Dřevo', 'N')"_s);
    }
    // Every row of the six lists, every column.
    QStringList CodeLists()
    {
        QStringList all;
        // All columns are read, so a change in any of them is noticed, and the order by key makes
        // two readings comparable line by line.
        for (const auto& [table, key, seeded] : kSeeded)
            all << Rows(u"SELECT * FROM %1 ORDER BY %2"_s.arg(QLatin1String(table), QLatin1String(key)));
        return all;
    }
    // The six sheets; the one of the name without the head.
    QString Book(const QString& name, const QString& sheetName = QString(), const QString& head = QString())
    {
        CZyrWorkbook book;
        // The pair is copied, not referenced, so removing a column here leaves the shared sheets
        // whole for the next case. With the default arguments no sheet name matches and all six go
        // in unchanged.
        for (auto [sheet, rows] : kSheets) {
            if (sheet == sheetName) {
                // The place is looked up in the header row and removed from every row, which keeps
                // the remaining cells under their captions. In TPKV_CND, for example, TYP is at
                // index 5, and its value "1" goes with it.
                const qsizetype at = rows[0].indexOf(head);
                EXPECT_GE(at, 0) << head.toStdString();
                for (QStringList& row : rows)
                    row.removeAt(at);
            }
            AddSheet(book, sheet, rows);
        }
        return Saved(book, name);
    }
};

TEST_P(TpkvCodeListFailureTest, AWorkbookThatFailsLeavesEveryCodeListAsItWas)
{
    // Worked out before the file exists, because the expected message of the truncated case has to
    // quote the full path.
    const QString truncated = m_folder.filePath(u"useknuty.xlsx"_s);
    const struct
    {
        const char* name;
        // A function, not a finished path, so each workbook is written only when its case is
        // reached.
        std::function<QString()> file;
        QString shown;
    } cases[] = {
        // The supplies come third and the purposes last of the six: the sheets before them were
        // imported already.
        {"the supplies without their type", [&] { return Book(u"bez-typu.xlsx"_s, u"TPKV_CND"_s, u"TYP"_s); },
         u"List se jménem: 'TPKV_CND' neobsahuje povinný sloupec s názvem 'TYP' !"_s},
        {"the supplies without their unit", [&] { return Book(u"bez-mj.xlsx"_s, u"TPKV_CND"_s, u"KODMJ"_s); },
         u"List se jménem: 'TPKV_CND' neobsahuje povinný sloupec s názvem 'KODMJ' !"_s},
        {"the purposes without their unit", [&] { return Book(u"bez-k-mj.xlsx"_s, u"TPKV_CPKW"_s, u"K_MJ"_s); },
         u"List se jménem: 'TPKV_CPKW' neobsahuje povinný sloupec s názvem 'K_MJ' !"_s},
        {"a truncated workbook", [&] { return Truncated(Book(u"cely.xlsx"_s), u"useknuty.xlsx"_s); },
         u"Nepodařilo se otevřít soubor '%1' !\nSešit je poškozený nebo neúplný."_s.arg(truncated)},
        {"none of the six sheets",
         [&] {
             CZyrWorkbook book;
             // Neither sheet counts as one of the six: the first has an unknown name, and the
             // second differs from TPKV_CMJ only by case, so sheet names are matched exactly.
             AddSheet(book, u"TPKV_JINY"_s, kSheets[1].second);
             AddSheet(book, u"tpkv_cmj"_s, kSheets[1].second);
             return Saved(book, u"zadny.xlsx"_s);
         },
         u"nebyla pro import nalezena žádná standardizovaná tabulka !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Laid anew for each case, so that a case which did change the lists cannot affect the
        // result of the next.
        Seed();
        const QStringList before = CodeLists();
        const QStringList shown = Import(c.file());
        // The message ties the failure to the intended defect; unchanged tables alone would also
        // fit an import that stopped for another reason.
        EXPECT_TRUE(shown.join(u'\n').contains(c.shown)) << shown.join(u'\n').toStdString();
        EXPECT_EQ(CodeLists(), before);
    }
    // The same six sheets whole replace every list: the seeded rows are gone.
    Seed();
    const QStringList shown = Import(Book(u"cely.xlsx"_s));
    for (const auto& [table, key, seeded] : kSeeded) {
        EXPECT_EQ(
            Rows(u"SELECT COUNT(*) FROM %1 WHERE %2 = %3"_s.arg(QLatin1String(table), QLatin1String(key)).arg(seeded)),
            QStringList{u"0"_s})
            << table << shown.join(u'\n').toStdString();
    }
}

// Runs the test above for the test databases; without an instantiation it would not run at all.
ZYR_INSTANTIATE_DATABASE_TESTS(TpkvCodeListFailureTest);

} // namespace ZYR_UNITY_ID
} // namespace
