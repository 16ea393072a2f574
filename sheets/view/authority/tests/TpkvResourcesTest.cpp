/*
 * Runs stock lists, custodians' lists and logistics lists through the workbook import against a
 * database and checks what they store. A test builds rows with the helpers below, saves them as a
 * sheet, imports the file, then compares the database rows, the shown messages and, where a row
 * fails, the error written into the workbook handed back. The fixture's Seed() clears resources
 * and two means by name, so tests that loop over cases call it again before a further import.
 * Identifiers of stock-list resources are numbered from one in an import, so leftovers of an
 * earlier round would change the result.
 */
#include "sheets/view/authority/ExcelTableTPKVStockList.h"
#include "sheets/view/authority/tests/TpkvCodeListTestSupport.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Eighteen columns. StockRow must fill them in this order, and the tests reckon from this count
// where the error of a failed row stands: the mark in column 19, the text in column 20.
const QStringList kStockHeader = {"SKP_1",       "INDEX_MAT",   "SKLAD_UCETNI", "NAZEV",       "MJ",     "MNOZSTVI",
                                  "CENA_MJ",     "KOD_CPKW",    "KOD_CND",      "JKPOV",       "MAN_MJ", "POM_MJ",
                                  "KOEF_MAN_MJ", "KOEF_POM_MJ", "INVENT_SKUP",  "KOD_REZORTU", "KOD_DZ", "Cz_Cpa"};

// A stock-list row of the means name, unit price, quantity, handling coefficient and symbol.
QStringList StockRow(const QString& name, const QString& price, const QString& quantity, const QString& coefficient,
                     const QString& symbol)
{
    // A leading apostrophe makes a text cell. The code in the last column needs it to keep its
    // leading zero: as the number 11234 it would come out as 11.23.4 instead of 01.12.34.
    return {u"SKP1"_s, u"12"_s,  u"SU1"_s, name,        u"ks"_s, quantity, price,   u"CPKW1"_s, u"CND1"_s,
            u"123"_s,  u"bal"_s, ""_L1,    coefficient, ""_L1,   symbol,   u"MV"_s, u"DZ1"_s,   u"'011234"_s};
}

TEST(TpkvCzCpaCodeTest, ADotGoesBeforeTheThirdAndSixthCharacter)
{
    // The dots depend on position alone, not on digits. 01123 gets a dot before its third
    // character, giving 01.123, then one before the sixth, giving 01.12.3. A dot already in place
    // is not doubled, so 01.12.34 stays as it is, but in a.b the third character is b and the
    // result is a..b. There are at most two insertions, so the tail of abcdefg stays whole as efg,
    // and empty text stays empty.
    const struct
    {
        const char* cell;
        const char* stored;
    } cases[] = {{"011234", "01.12.34"}, {"01.12.34", "01.12.34"}, {"01.1", "01.1"},
                 {"01123", "01.12.3"},   {"0112", "01.12"},        {"a.b", "a..b"},
                 {"abcdef", "ab.cd.ef"}, {"abcdefg", "ab.cd.efg"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CExcelTableTPKVStockList::NormaliseCzCpa(QString::fromLatin1(c.cell)), QString::fromLatin1(c.stored))
            << c.cell;
}

class TpkvResourcesTest : public TpkvCodeListTest
{
protected:
    void Seed() override
    {
        // Resources go before means because they point to them through nProstr. The means are
        // removed by name, and just these two, so a test that adds a means of another name has to
        // clear it itself.
        Exec(u"DELETE FROM AnZdroje WHERE KodTypu = 1 AND nUzlu = 1"_s);
        Exec(u"DELETE FROM Prostr WHERE nUzlu = 1 AND NazProstr IN ('Deka', 'Stan')"_s);
    }
    // The own node's resources of means with what they point to, by identifier.
    QStringList Resources()
    {
        // The numbers as values: the kinds show their decimals differently.
        QStringList rows =
            Rows(u"SELECT a.IdeAnZdroje, a.NazAnZdroje, p.NazProstr, m.IdeMJ, COALESCE(mm.IdeMJ, '-'), "
                 "p.KoefMJMan, a.CenJedn, a.CenUctCelk, a.CenStavCelk, a.MnoUct, e.IdeEvidSkladu, e.JeTpkv, "
                 "r.IdeRezortu, d.IdeDruhZasob, g.NazEvidInventSkup, c.IdeCzCpa "
                 "FROM AnZdroje a JOIN Prostr p ON p.nProstr = a.nProstr JOIN MJ m ON m.nMJ = p.nMJ "
                 "LEFT JOIN MJ mm ON mm.nMJ = p.nMJMan LEFT JOIN EvidSklady e ON e.nEvidSkladu = a.nEvidSkladu "
                 "LEFT JOIN Rezorty r ON r.nRezortu = e.nRezortu "
                 "LEFT JOIN DruhZasob d ON d.nDruhZasob = e.nDruhZasob "
                 "LEFT JOIN EvidInventSkup g ON g.nEvidInventSkup = a.nEvidInventSkup "
                 "LEFT JOIN CzCpa c ON c.nCzCpa = p.nCzCpa "
                 "WHERE a.nUzlu = 1 AND a.KodTypu = 1 ORDER BY a.IdeAnZdroje"_s);
        // Fields 5 to 9 are the coefficient, the unit price, the two totals and the quantity.
        // Passing them through a double turns 24.70 and 24.7 into the same text. QString::number
        // keeps six significant digits, so expected values must be short, and text that is no
        // number, such as a null's, would read as 0.
        for (QString& row : rows) {
            QStringList fields = row.split(u'|');
            for (qsizetype i = 5; i <= 9 && i < fields.size(); ++i)
                fields[i] = QString::number(fields[i].toDouble());
            row = fields.join(u'|');
        }
        return rows;
    }
    static QString Shown(const QStringList& shown) { return shown.join(u'\n'); }
};

TEST_P(TpkvResourcesTest, TheStockListAddsNumberedResourcesAndFailsThemOnASecondRun)
{
    // The second row gives its quantity and coefficient as text cells, the first as numbers, so
    // both ways of reading a number are covered by one import.
    const QString file = SavedSheet(u"TPKV_ZDROJE"_s,
                                    {kStockHeader, StockRow(u"Deka"_s, u"12.345"_s, u"2"_s, u"2.5"_s, u"u"_s),
                                     StockRow(u"Stan"_s, u"10"_s, u"'3"_s, u"'2.5"_s, u"w"_s)},
                                    u"zdroje.xlsx"_s);
    QStringList shown = Import(file);
    // The expected total shows the order of rounding: the price 12.345 is first rounded to 12.35,
    // and 12.35 times 2 gives 24.7. Multiplying the unrounded price would give 24.69.
    const QStringList resources = Resources();
    // Stops here when the count is wrong, because the checks below index both entries.
    ASSERT_EQ(resources.size(), 2) << Shown(resources).toStdString() << Shown(shown).toStdString();
    // A number cell and a text cell of the coefficient store the same text.
    EXPECT_EQ(resources[0], u"*TPKV*00001|Deka *TPKV*00001|Deka|ks|bal|2.5|12.35|24.7|24.7|2|SU1|A|MV|DZ1|"
                            "01. PKW - účelové disponibilní - u|01.12.34"_s);
    EXPECT_EQ(resources[1], u"*TPKV*00002|Stan *TPKV*00002|Stan|ks|bal|2.5|10|30|30|3|SU1|A|MV|DZ1|"
                            "13. PKW - prostředky vyjmuté z pohotovosti - w|01.12.34"_s);
    // Both rows name the stock record SU1, so the second must link the one the first added instead
    // of adding its own.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidSklady WHERE nUzlu = 1 AND IdeEvidSkladu = 'SU1'"_s),
              QStringList{u"1"_s});
    EXPECT_TRUE(Shown(shown).contains(u"List: 'TPKV_ZDROJE' počet řádků: 2 z 2"_s)) << Shown(shown).toStdString();

    // The numbering starts again: both identifiers are taken.
    shown = Import(file);
    // Comparing the whole list shows that the failed second run neither added a resource nor
    // changed the prices or names of those already there.
    EXPECT_EQ(Resources(), resources);
    EXPECT_TRUE(Shown(shown).contains(u"List: 'TPKV_ZDROJE' počet řádků: 0 z 2"_s)) << Shown(shown).toStdString();
}

TEST_P(TpkvResourcesTest, ABadCellFailsOnlyItsRowAndLeavesNothingOfIt)
{
    // Each case spoils one cell of the first data row and expects a fragment of its error. The
    // good row after it proves that the import goes on.
    const struct
    {
        const char* what;
        QStringList row;
        QString error;
    } cases[] = {
        {"a price that is no number", StockRow(u"Deka"_s, u"abc"_s, u"1"_s, ""_L1, u"u"_s), u"není číslo"_s},
        {"an over-long name", StockRow(QString(300, u'x'), u"1"_s, u"1"_s, ""_L1, u"u"_s), u"smí být maximálně"_s},
        {"an unknown group symbol", StockRow(u"Deka"_s, u"1"_s, u"1"_s, ""_L1, u"q"_s),
         u"Položku 'q' nelze zařadit do inventurní skupiny!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The round before stored Stan under number 2. Without a fresh start that identifier would
        // be taken and the good row would fail as well.
        Seed();
        const QString file =
            SavedSheet(u"TPKV_ZDROJE"_s, {kStockHeader, c.row, StockRow(u"Stan"_s, u"10"_s, u"1"_s, ""_L1, u"s"_s)},
                       u"chybny.xlsx"_s);
        const QStringList shown = Import(file);
        const QStringList resources = Resources();
        ASSERT_EQ(resources.size(), 1) << Shown(resources).toStdString() << Shown(shown).toStdString();
        // The failed row used the first number.
        EXPECT_TRUE(resources[0].startsWith(u"*TPKV*00002|Stan *TPKV*00002|Stan|"_s)) << resources[0].toStdString();
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Prostr WHERE NazProstr = 'Deka'"_s), QStringList{u"0"_s})
            << "the failed row's means is gone with it";
        // This holds in each of the three rounds, so the list must contain just the workbook
        // opened by the latest import, not those of earlier rounds.
        ASSERT_EQ(m_opened.size(), 1);
        CZyrWorkbook handed;
        ASSERT_TRUE(CZyrWorkbookXlsx::Read(m_opened[0], handed));
        const CZyrWorksheet* sheet = SheetOf(handed, u"TPKV_ZDROJE"_s);
        // Row 2 is the first row under the header. Column 20 is the second one after the sheet's
        // eighteen, where the error text stands beside the mark.
        ASSERT_TRUE(sheet && sheet->Find(2, 20));
        EXPECT_TRUE(ZyrFormulaBarText(*sheet->Find(2, 20)).contains(c.error))
            << ZyrFormulaBarText(*sheet->Find(2, 20)).toStdString();
    }
}

// A later row of the stock list links the means an earlier row added, named in other capitals; a
// failed row (an unknown group symbol) adds no means for a later row to find, and keeps its number.
TEST_P(TpkvResourcesTest, ALaterRowLinksTheMeansAnEarlierRowAdded)
{
    // The third row finds the means of the first and renames it to DEKA. The second row fails on
    // symbol q, so the fourth has no means to find and adds one spelled stan.
    const QString file = SavedSheet(u"TPKV_ZDROJE"_s,
                                    {kStockHeader, StockRow(u"Deka"_s, u"1"_s, u"1"_s, ""_L1, u"u"_s),
                                     StockRow(u"Stan"_s, u"1"_s, u"2"_s, ""_L1, u"q"_s),
                                     StockRow(u"DEKA"_s, u"1"_s, u"3"_s, ""_L1, u"u"_s),
                                     StockRow(u"stan"_s, u"1"_s, u"4"_s, ""_L1, u"u"_s)},
                                    u"pozdejsi.xlsx"_s);
    const QStringList shown = Import(file);
    // The first resource keeps Deka in its own name, which was stored as text when it was added,
    // while its means, read through the join, already shows the later spelling DEKA. The last
    // column counts the means of that name regardless of capitals and must be 1. The numbers run
    // 1, 3, 4 because the failed row used up 2.
    EXPECT_EQ(Rows(u"SELECT a.IdeAnZdroje, a.NazAnZdroje, p.NazProstr, CAST(ROUND(a.MnoUct) AS INTEGER), "
                   "(SELECT COUNT(*) FROM Prostr c WHERE c.nUzlu = 1 AND UPPER(c.NazProstr) = UPPER(p.NazProstr)) "
                   "FROM AnZdroje a JOIN Prostr p ON p.nProstr = a.nProstr WHERE a.nUzlu = 1 AND a.KodTypu = 1 "
                   "ORDER BY a.nAnZdroje"_s),
              (QStringList{u"*TPKV*00001|Deka *TPKV*00001|DEKA|1|1"_s, u"*TPKV*00003|DEKA *TPKV*00003|DEKA|3|1"_s,
                           u"*TPKV*00004|stan *TPKV*00004|stan|4|1"_s}))
        << Shown(shown).toStdString();
    EXPECT_TRUE(Shown(shown).contains(u"List: 'TPKV_ZDROJE' počet řádků: 3 z 4"_s)) << Shown(shown).toStdString();
}

// A custodian's row: identifier, the stock-list row, then warehouse, organisation, unit code and
// name, processor.
QStringList QmtRow(const QString& ident, const QString& name, const QString& org, const QString& code,
                   const QString& unit)
{
    // Four cells, the eighteen of the stock list and five more make 27, so an error text lands in
    // column 29. The price has ten decimals on purpose, to test the precise price, and the
    // quantity is fixed at 4.
    return QStringList{ident, u"P1"_s, ""_L1, ""_L1} + StockRow(name, u"1.1234567891"_s, u"4"_s, ""_L1, u"u"_s) +
           QStringList{u"Sklad A"_s, org, code, unit, ""_L1};
}

TEST_P(TpkvResourcesTest, ACustodiansRowEditsTheResourceOfItsIdentifierAndNamesItsUnit)
{
    // The units must go first: they are found through the organisation's name, so once the
    // organisation is deleted the subquery would match nothing and the units would stay.
    Exec(u"DELETE FROM OrgStrukt WHERE nOrg IN (SELECT nOrg FROM Org WHERE NazOrg = 'Hasiči')"_s);
    Exec(u"DELETE FROM Org WHERE NazOrg = 'Hasiči'"_s);
    // Two identifiers that differ just by the apostrophe. If the import dropped it or failed to
    // escape it in its query, it would miss resource 960 or hit 961.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje) VALUES "
         "(960, 'G-A-960', 1, 1, 'Z''1', 'Starý'), (961, 'G-A-961', 1, 1, 'Z1', 'Jiný')"_s);
    const QStringList header = QStringList{u"Ident.zdr."_s, u"Podpol."_s, u"Partie"_s, u"Šarže"_s} + kStockHeader +
                               QStringList{u"Název skladu"_s, u"Název organizace"_s, u"Hierarchický kód"_s,
                                           u"Název org.jedn."_s, u"Organizace zpracovatele"_s};
    // The first row's unit name has leading spaces, which must not reach the stored name. The
    // second row names a unit without an organisation, so it has to fail.
    const QString file = SavedSheet(u"TPKV_ZDROJEQMT"_s,
                                    {header, QmtRow(u"Z'1"_s, u"Deka"_s, u"Hasiči"_s, u"1"_s, u"  Sklad"_s),
                                     QmtRow(u"Z2"_s, u"Stan"_s, ""_L1, ""_L1, u"Sklad"_s)},
                                    u"qmt.xlsx"_s);
    const QStringList shown = Import(file);
    EXPECT_TRUE(Shown(shown).contains(u"List: 'TPKV_ZDROJEQMT' počet řádků: 1 z 2"_s)) << Shown(shown).toStdString();
    // The apostrophe's resource is edited in place, the other one of a like identifier is not.
    EXPECT_EQ(Rows(u"SELECT a.nAnZdroje, a.NazAnZdroje, p.NazProstr, a.Podpol, o.NazOrg, u.NazOrgStrukt, "
                   "s.NazSkladu FROM AnZdroje a JOIN Prostr p ON p.nProstr = a.nProstr "
                   "JOIN Org o ON o.nOrg = a.nOrg JOIN OrgStrukt u ON u.nOrgStrukt = a.nOrgStrukt "
                   "JOIN Sklady s ON s.nSkladu = a.nSkladu WHERE a.IdeAnZdroje = 'Z''1'"_s),
              QStringList{u"960|Deka - Z'1|Deka|P1|Hasiči|Sklad|Sklad A"_s});
    EXPECT_EQ(Rows(u"SELECT NazAnZdroje FROM AnZdroje WHERE nAnZdroje = 961"_s), QStringList{u"Jiný"_s});
    // The product 1123456789.1 is cut to a whole number, so nine decimals are compared whatever
    // way the database shows them. A price rounded to two decimals, as the stock list's unit price
    // is, would give 1120000000.
    EXPECT_EQ(Rows(u"SELECT CAST(CenJednPresn * 1000000000 AS INTEGER) FROM AnZdroje WHERE nAnZdroje = 960"_s),
              QStringList{u"1123456789"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdroje WHERE IdeAnZdroje = 'Z2'"_s), QStringList{u"0"_s});
    ASSERT_EQ(m_opened.size(), 1);
    CZyrWorkbook handed;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(m_opened[0], handed));
    const CZyrWorksheet* sheet = SheetOf(handed, u"TPKV_ZDROJEQMT"_s);
    // Row 3 is the second data row, and column 29 is two past the 27 columns of this sheet.
    ASSERT_TRUE(sheet && sheet->Find(3, 29));
    EXPECT_TRUE(ZyrFormulaBarText(*sheet->Find(3, 29))
                    .contains(u"Byl vyplněn název organizační jednotky.\nNení ale vyplněn název organizace."_s))
        << ZyrFormulaBarText(*sheet->Find(3, 29)).toStdString();
}

TEST_P(TpkvResourcesTest, TheLogisticsListsLinkMeansByNameAndKeepTheirQuantities)
{
    const QStringList header = {u"Ident.zdr."_s,       u"Název prostředku"_s, u"Název organizace"_s,
                                u"Hierarchický kód"_s, u"Název org.jedn."_s,  u"Název skladu"_s,
                                u"Mno akt."_s,         u"Poznámka"_s};
    // The starting state 7 differs from the sheet's 5, so the check below can tell a state that
    // was kept from one that was overwritten.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, MnoStav) VALUES "
         "(962, 'G-A-962', 1, 1, 'U1', 'Ústředí', 7)"_s);
    const QString file =
        SavedSheet(u"TPKV_ZDROJEZUKAUSTR"_s,
                   {header, {u"U1"_s, u"Deka"_s, ""_L1, ""_L1, ""_L1, ""_L1, u"5"_s, u"pozn"_s}}, u"ustredi.xlsx"_s);
    const QStringList shown = Import(file);
    // The headquarters' quantity is the requested state and the initial one; a new means gets "-".
    EXPECT_EQ(Rows(u"SELECT a.nAnZdroje, p.NazProstr, m.IdeMJ, a.PoznAnZdroje FROM AnZdroje a "
                   "JOIN Prostr p ON p.nProstr = a.nProstr JOIN MJ m ON m.nMJ = p.nMJ WHERE a.IdeAnZdroje = 'U1'"_s),
              QStringList{u"962|Deka|-|pozn"_s})
        << Shown(shown).toStdString();
    // If the resource is not found, value(0) gives empty text, which splits into one part. The
    // size check then stops the test before the entries are indexed.
    const QStringList quantities =
        Rows(u"SELECT MnoStav, MnoStavPoz, MnoPoc FROM AnZdroje WHERE nAnZdroje = 962"_s).value(0).split(u'|');
    ASSERT_EQ(quantities.size(), 3);
    EXPECT_EQ(quantities[0].toDouble(), 7);
    EXPECT_EQ(quantities[1].toDouble(), 5);
    EXPECT_EQ(quantities[2].toDouble(), 5);
}

// The custodian's and the logistics lists find a resource that an earlier row of the sheet stored
// by its identifier in other capitals, and a means that an earlier row added by its name; a failed
// row (a unit named without its organisation) leaves nothing for a later row to find.
TEST_P(TpkvResourcesTest, LaterRowsFindTheResourcesAndMeansEarlierRowsStored)
{
    const QStringList logisticsHeader = {u"Ident.zdr."_s,       u"Název prostředku"_s, u"Název organizace"_s,
                                         u"Hierarchický kód"_s, u"Název org.jedn."_s,  u"Název skladu"_s,
                                         u"Mno akt."_s,         u"Poznámka"_s};
    const auto logistics = [](const QString& ident, const QString& means, const QString& unit,
                              const QString& quantity) {
        return QStringList{ident, means, ""_L1, ""_L1, unit, ""_L1, quantity, u"pozn"_s};
    };
    const QStringList custodianHeader = QStringList{u"Ident.zdr."_s, u"Podpol."_s, u"Partie"_s, u"Šarže"_s} +
                                        kStockHeader +
                                        QStringList{u"Název skladu"_s, u"Název organizace"_s, u"Hierarchický kód"_s,
                                                    u"Název org.jedn."_s, u"Organizace zpracovatele"_s};
    // The quantity is ignored because QmtRow always writes 4, which is why the custodian's
    // expected rows all show 4.
    const auto custodian = [](const QString& ident, const QString& means, const QString& unit, const QString&) {
        return QmtRow(ident, means, ""_L1, ""_L1, unit);
    };
    const struct
    {
        const char* sheet;
        QStringList header;
        // The two row builders are different lambda types; std::function lets one field hold
        // either.
        std::function<QStringList(const QString&, const QString&, const QString&, const QString&)> row;
        QStringList expected;
    } cases[] = {
        {"TPKV_ZDROJEZUKA",
         logisticsHeader,
         logistics,
         {u"z1||deka|-|2|0|1"_s, u"Z2||deka|-|3|0|1"_s, u"z5||LOPATA|-|5|0|1"_s}},
        {"TPKV_ZDROJEZUKAUSTR",
         logisticsHeader,
         logistics,
         {u"z1||deka|-|0|2|1"_s, u"Z2||deka|-|0|3|1"_s, u"z5||LOPATA|-|0|5|1"_s}},
        {"TPKV_ZDROJEQMT",
         custodianHeader,
         custodian,
         {u"z1|DEKA - z1|deka|ks|4|0|1"_s, u"Z2|deka - Z2|deka|ks|4|0|1"_s, u"z5|LOPATA - z5|LOPATA|ks|4|0|1"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        Seed();
        // Seed() does not remove this means, and a leftover from the previous case would be found
        // by the last row.
        Exec(u"DELETE FROM Prostr WHERE nUzlu = 1 AND UPPER(NazProstr) = 'LOPATA'"_s);
        const QString sheet = QString::fromLatin1(c.sheet);
        // The second row edits the first one's resource and the third renames the shared means to
        // deka, so both stored resources show deka. The fourth fails on its unit, so the fifth
        // adds z5 and LOPATA afresh. That makes four stored rows of five but three resources.
        const QString file =
            SavedSheet(sheet,
                       {c.header, c.row(u"Z1"_s, u"Deka"_s, ""_L1, u"1"_s), c.row(u"z1"_s, u"DEKA"_s, ""_L1, u"2"_s),
                        c.row(u"Z2"_s, u"deka"_s, ""_L1, u"3"_s), c.row(u"Z5"_s, u"Lopata"_s, u"Sklad"_s, u"4"_s),
                        c.row(u"z5"_s, u"LOPATA"_s, ""_L1, u"5"_s)},
                       u"pozdejsi.xlsx"_s);
        const QStringList shown = Import(file);
        // Ordered by key, so the resources come in the order they were added. The two quantity
        // columns show which one the list writes: the sheet TPKV_ZDROJEZUKA fills the state,
        // TPKV_ZDROJEZUKAUSTR the requested state.
        EXPECT_EQ(Rows(u"SELECT a.IdeAnZdroje, COALESCE(a.NazAnZdroje, ''), p.NazProstr, m.IdeMJ, "
                       "CAST(ROUND(COALESCE(a.MnoStav, 0)) AS INTEGER), "
                       "CAST(ROUND(COALESCE(a.MnoStavPoz, 0)) AS INTEGER), (SELECT COUNT(*) FROM Prostr c "
                       "WHERE c.nUzlu = 1 AND UPPER(c.NazProstr) = UPPER(p.NazProstr)) FROM AnZdroje a "
                       "JOIN Prostr p ON p.nProstr = a.nProstr JOIN MJ m ON m.nMJ = p.nMJ "
                       "WHERE a.nUzlu = 1 AND a.KodTypu = 1 ORDER BY a.nAnZdroje"_s),
                  c.expected)
            << Shown(shown).toStdString();
        EXPECT_TRUE(Shown(shown).contains(u"List: '"_s + sheet + u"' počet řádků: 4 z 5"_s))
            << Shown(shown).toStdString();
    }
}

// The TEST_P bodies above are just patterns; they run for the parameter values this line supplies.
ZYR_INSTANTIATE_DATABASE_TESTS(TpkvResourcesTest);

} // namespace ZYR_UNITY_ID
} // namespace
