/*
 * Imports small workbooks of the operator's sheets into a test database and compares the tables
 * afterwards with expected lines. SetUp imports the stores first, since stock and property rows
 * find their units through the record stores made there. The tests build rows with StockRow and
 * PropertyRow, send them through ImportStocks or ImportProperty, and read the result with
 * Resources, Figures, Stores and Parameters, which give one text per database row with its fields
 * parted by "|". Imports within a test build on what earlier ones left, so their order matters.
 */
#include "framework/platform/tests/support/TestTools.h"
#include "framework/util/TextHelpers.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The operator's emergency-stock and property sheets on an own node whose stores the stores sheet
// has just made: "12 A" of the working group "Provoz Praha" and "123" of "Údržba", and one record
// store "20 C" whose name names no unit.
class ExcelQxrResourceSheetsTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        // A return inside the base SetUp does not end this one, so a skipped or failed start has
        // to be caught before the product is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        Product().m_messages.m_answers = {true};
        Import(Book(u"qxr-sklady.xlsx"_s, u"QXRSklady"_s,
                    {"Pracovní skupina", "Organizační jednotka", "Úložiště", "Číslo"},
                    {{"Provoz Praha", "Provoz", "Hala 3", "12 A"}, {"Údržba", "Provoz", "Dvůr", "123"}}));
        // Only the record store is inserted, so the store "20 C" that the stock test expects has
        // to come from the import.
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, NazEvidSkladu) VALUES "
             "(8640, 'G-E-8640', 1, '20 C', 'Kontejner')"_s);
    }
    QStringList ImportSheet(const QString& sheet, const QStringList& header, const QList<QStringList>& rows)
    {
        // Set anew for each import, so answers an earlier one used up or left over play no part.
        Product().m_messages.m_answers = {true, true, true, true, true, true, true, true};
        return Import(Book(u"qxr%1.xlsx"_s.arg(++m_books), sheet, header, rows));
    }
    QStringList ImportStocks(const QList<QStringList>& rows) { return ImportSheet(u"QXRPzAdd"_s, kStockHeader, rows); }
    QStringList ImportProperty(const QList<QStringList>& rows)
    {
        return ImportSheet(u"QXRMajetekAdd"_s, kPropertyHeader, rows);
    }
    // The own node's resources: identifier, name, means with its kind, usage, JKPOV, unit and SKP,
    // owner, unit with its organisation, store, record store, inventory group with its accounting
    // code and the processor's organisation.
    QStringList Resources()
    {
        // Left joins keep a resource whose unit, SKP or store is missing, with <NULL> in that
        // field. Tests pick fields by position, counted from 0: 7 is the SKP code and 9 the
        // organisational unit.
        return Rows(u"SELECT a.IdeAnZdroje, a.NazAnZdroje, p.NazProstr, t.NazTypu, p.UzivRozlis, p.Jkpov, m.IdeMJ, "
                    "k.KodSkp, o.NazOrg, u.NazOrgStrukt, uo.NazOrg, s.IdeSkladu, e.IdeEvidSkladu, "
                    "g.NazEvidInventSkup, g.KodUctSkup, z.NazOrg FROM AnZdroje a "
                    "LEFT JOIN Prostr p ON p.nProstr = a.nProstr LEFT JOIN Typy t ON t.nTypu = p.nTypuProstr "
                    "LEFT JOIN MJ m ON m.nMJ = p.nMJ LEFT JOIN Skp k ON k.nSkp = p.nSkp "
                    "LEFT JOIN Org o ON o.nOrg = a.nOrg LEFT JOIN OrgStrukt u ON u.nOrgStrukt = a.nOrgStrukt "
                    "LEFT JOIN Org uo ON uo.nOrg = u.nOrg LEFT JOIN Sklady s ON s.nSkladu = a.nSkladu "
                    "LEFT JOIN EvidSklady e ON e.nEvidSkladu = a.nEvidSkladu "
                    "LEFT JOIN EvidInventSkup g ON g.nEvidInventSkup = a.nEvidInventSkup "
                    "LEFT JOIN Org z ON z.nOrg = a.nOrgZpr WHERE a.nUzlu = 1 AND a.KodTypu = 1 "
                    "ORDER BY a.IdeAnZdroje"_s);
    }
    // The own node's resources' quantities, price index and prices, each number as short as it
    // goes (the kinds of database keep other scales).
    QStringList Figures()
    {
        QStringList rows =
            Rows(u"SELECT IdeAnZdroje, MnoStav, MnoDokl, MnoUct, CenIndex, CenJedn, CenUctCelk, CenStavCelk, "
                 "CenDoklCelk FROM AnZdroje WHERE nUzlu = 1 ORDER BY IdeAnZdroje"_s);
        for (QString& row : rows) {
            QStringList fields = row.split(u'|');
            // Starts at 1 to leave the identifier as it is. "25.350" becomes "25.35", while
            // "<NULL>" is no number and stays. QString::number keeps six significant digits, which
            // the figures used here fit into.
            for (qsizetype i = 1; i < fields.size(); ++i) {
                bool number = false;
                const double value = fields[i].toDouble(&number);
                if (number)
                    fields[i] = QString::number(value);
            }
            row = fields.join(u'|');
        }
        return rows;
    }
    QStringList Stores()
    {
        // The record store is joined by equal identifier and node, so a line shows whether the
        // store has a record store of the same number, and whether both have the same building.
        return Rows(u"SELECT s.IdeSkladu, s.NazSkladu, s.JeZdroje, b.NazBudovy, bo.NazOrg, e.NazEvidSkladu, "
                    "eb.NazBudovy FROM Sklady s LEFT JOIN Budovy b ON b.nBudovy = s.nBudovy "
                    "LEFT JOIN Org bo ON bo.nOrg = b.nOrg "
                    "LEFT JOIN EvidSklady e ON e.IdeEvidSkladu = s.IdeSkladu AND e.nUzlu = s.nUzlu "
                    "LEFT JOIN Budovy eb ON eb.nBudovy = e.nBudovy WHERE s.nUzlu = 1 ORDER BY s.IdeSkladu"_s);
    }
    QStringList Parameters()
    {
        // Sorted here: the databases order the accented names apart.
        QStringList rows = Rows(u"SELECT a.IdeAnZdroje, t.NazTypu, r.HodnParText, r.Pozn FROM AnZdrojePar r "
                                "JOIN AnZdroje a ON a.nAnZdroje = r.nAnZdroje LEFT JOIN Typy t ON t.nTypu = r.nTypuPar "
                                "WHERE a.nUzlu = 1"_s);
        rows.sort();
        return rows;
    }
    // The fixed cells show up in the expected results: "345" in the identifier, "7a" as the price
    // index 7, "25,35" as the totals, and "HM 7 " and "45.21.1 " without their trailing blanks.
    static QStringList StockRow(const QString& vj, const QString& ul, const QString& p, const QString& mj,
                                const QString& quantity, const QString& price, const QString& name)
    {
        return {vj, ul, u"345"_s, u"HM 7 "_s, u"45.21.1 "_s, u"7a"_s, p, mj, quantity, price, u"25,35"_s, name};
    }
    // The order has to follow kPropertyHeader, because tests also change single cells by index: 6
    // is the SKP, 10 the serial number, 16 the reconstruction date and 17 the note.
    static QStringList PropertyRow(const QString& inv52, const QString& tpkv, const QString& location,
                                   const QString& name, const QString& price)
    {
        return {"1",         "2", "P1", "S1", "9",   inv52, "45.21.0", "X", "2001", "0",
                "VC-9\r\n1", "",  "",   "",   price, name,  "",        "",  tpkv,   location};
    }

    int m_books = 0;
    static inline const QStringList kStockHeader = {"VJ", "ÚL", "ID",   "HM (JKPOV)", "SKP 1",     "Idx",
                                                    "P",  "MJ", "Množ", "Cena/MJ",    "Celkem Kč", "Popis materiálu"};
    static inline const QStringList kPropertyHeader = {
        "Tř",        "Obor",          "Inv.č.PORDAX", "Inv.č.SAP",       "Poř.čís.",
        "Inv.č.K52", "SKP",           "Typ PDX",      "Rok poř.",        "Rok výr.",
        "Výr.čís.",  "Obest.prostr.", "Zast.plocha",  "Hmotn.",          "Poř.cena",
        "Název",     "Dat.rek.",      "Poznámka",     "Inv.č.TPKV/VURT", "Uložení-dislokace majetku"};
};

// The identifier is "PZ ", the VJ cell, the ID cell and the mark, except that "u" adds nothing:
// "12", "345" and "d" give "PZ 12345d", but with "u" it is "PZ 12345". The store is VJ and ÚL with
// a blank between, here "12 A".
TEST_P(ExcelQxrResourceSheetsTest, EmergencyStocksBecomeResourcesInTheRecordStoresOfTheirIdentifier)
{
    const QString shown = ImportStocks({StockRow("12", "A", "u", "KS", "2,5", "10,127", "Lopata "),
                                        StockRow("12", "A", "d", "ks", "3", "1.5", "Lopata"),
                                        StockRow("20 ", "C", "v", "kg", "0,0004", "0", "Písek"),
                                        StockRow("99", "B", "dp", "m", "1", "2", "Krumpáč")})
                              .join(u'\n');
    EXPECT_TRUE(shown.contains(u"počet řádků: 4 z 4"_s)) << shown.toStdString();
    const QString tail = u"Velorail, a.s."_s;
    // The unit comes through the record store: "12 A" was made for "Provoz Praha", while "20 C"
    // and "99 B" lead to none and leave <NULL>. The marks u, v, d and dp go to the accounting
    // codes 1, 2, 3 and 4.
    EXPECT_EQ(Resources(),
              (QStringList{
                  u"PZ 12345|Lopata PZ 12345|Lopata|Hutní materiál|Pohotovostní zásoby|HM 7|ks|45.21.1|"
                  "Velorail, a.s.|Provoz Praha|Velorail, a.s.|12 A|12 A|PKW.01 - účelové disponibilní - u|1|"_s +
                      tail,
                  u"PZ 12345d|Lopata PZ 12345d|Lopata|Hutní materiál|Pohotovostní zásoby|HM 7|ks|45.21.1|"
                  "Velorail, a.s.|Provoz Praha|Velorail, a.s.|12 A|12 A|"
                  "PKW.03 - komerční nájmy a výpůjčky mimo krizi - d|3|"_s +
                      tail,
                  u"PZ 20345v|Písek PZ 20345v|Písek|Hutní materiál|Pohotovostní zásoby|HM 7|kg|45.21.1|"
                  "Velorail, a.s.|<NULL>|<NULL>|20 C|20 C|PKW.02 - vyčleněné - v|2|"_s +
                      tail,
                  u"PZ 99345dp|Krumpáč PZ 99345dp|Krumpáč|Hutní materiál|Pohotovostní zásoby|HM 7|m|45.21.1|"
                  "Velorail, a.s.|<NULL>|<NULL>|99 B|99 B|"
                  "PKW.04 - výdej na krizi bez rozlišení podle jednotlivých krizí - k|4|"_s +
                      tail,
              }));
    const QStringList figures = Figures();
    // 10,127 is rounded to 10.13. The total 25.35 is taken from the sheet and not computed: 2.5
    // times 10.13 would be 25.325.
    EXPECT_EQ(figures.value(0), u"PZ 12345|2.5|2.5|2.5|7|10.13|25.35|25.35|25.35"_s);
    EXPECT_EQ(figures.value(2), u"PZ 20345v|0|0|0|7|0|25.35|25.35|25.35"_s);
    EXPECT_EQ(Rows(u"SELECT IdeEvidSkladu, NazEvidSkladu FROM EvidSklady WHERE nUzlu = 1 AND IdeEvidSkladu = '99 B'"_s),
              QStringList{u"99 B|<NULL>"_s})
        << "a missing record store is made with the identifier";

    // A second import of changed figures overwrites them.
    ImportStocks({StockRow("12", "A", "u", "KS", "4", "10", "Lopata")});
    // The row leads back to "PZ 12345" and replaces its quantity: 2.5 followed by 4 leaves 4,
    // where adding would give 6.5.
    EXPECT_EQ(Figures().value(0), u"PZ 12345|4|4|4|7|10|25.35|25.35|25.35"_s);
    EXPECT_EQ(Resources().size(), 4);
}

// A store's number is "M", the first three characters of the K52 number and a counter within them.
// 1234567, 1239 and 1230 share "123", where "Hala 3" takes 01 and "Dvůr" 02; 4567 starts again
// with "M 456 01".
TEST_P(ExcelQxrResourceSheetsTest, PropertyBecomesResourcesInStoresOfItsPrefixAndLocationWithParameters)
{
    const QString shown = ImportProperty({PropertyRow("1234567", "B1234", "Hala 3", "Jeřáb\r\nmostový ", "1500,5"),
                                          PropertyRow("1239", " S77 ", "Hala 3", "Vrták", ""),
                                          PropertyRow("1230", "P5", "Dvůr", "Pozemek", "10"),
                                          PropertyRow("4567", "D1", "Hala 3", "Lampa", "1")})
                              .join(u'\n');
    EXPECT_TRUE(shown.contains(u"počet řádků: 4 z 4"_s)) << shown.toStdString();
    // The three characters also name the record store that gives the unit: "123" belongs to
    // "Údržba", and as there is no "456", "Neuvedeno" stands in. The first letter of the
    // authority's number picks the accounting code: B 9, P 10, S 11, D 12. The SKP loses its dots,
    // and a line break in the name becomes a blank.
    EXPECT_EQ(Resources(),
              (QStringList{
                  u"B1234|Jeřáb mostový B1234|Jeřáb mostový|_Nezařazené kapacitní prostředky|Majetek|<NULL>|ks|"
                  "45210|Velorail, a.s.|Údržba|Velorail, a.s.|M 123 01|M 123 01|MAJ.21 - stavby a budovy - b|9|"
                  "Velorail, a.s."_s,
                  u"D1|Lampa D1|Lampa|_Nezařazené kapacitní prostředky|Majetek|<NULL>|ks|45210|Velorail, a.s.|"
                  "Neuvedeno|Velorail, a.s.|M 456 01|M 456 01|MAJ.28 - drobný dlouhodobý hmotný majetek - h|12|"
                  "Velorail, a.s."_s,
                  u"P5|Pozemek P5|Pozemek|_Nezařazené kapacitní prostředky|Majetek|<NULL>|ks|45210|Velorail, a.s.|"
                  "Údržba|Velorail, a.s.|M 123 02|M 123 02|MAJ.31 - pozemky - p|10|Velorail, a.s."_s,
                  u"S77|Vrták S77|Vrták|_Nezařazené kapacitní prostředky|Majetek|<NULL>|ks|45210|Velorail, a.s.|"
                  "Údržba|Velorail, a.s.|M 123 01|M 123 01|"
                  "MAJ.22 - samostatné movité věci a soubory movitých věcí - s|11|Velorail, a.s."_s,
              }));
    // An asset counts as one piece, so 1500.5 is both its unit price and its totals. This sheet
    // gives no price index.
    EXPECT_EQ(Figures().value(0), u"B1234|1|1|1|<NULL>|1500.5|1500.5|1500.5|1500.5"_s);
    const QStringList stores = Stores();
    EXPECT_TRUE(stores.contains(
        u"M 123 01|Údržba - Hala 3 - M 123 01|A|Hala 3|Velorail, a.s.|Údržba - Hala 3 - M 123 01|Hala 3"_s))
        << stores.join(u'\n').toStdString();
    EXPECT_TRUE(
        stores.contains(u"M 123 02|Údržba - Dvůr - M 123 02|A|Dvůr|Velorail, a.s.|Údržba - Dvůr - M 123 02|Dvůr"_s))
        << stores.join(u'\n').toStdString();
    EXPECT_TRUE(stores.contains(
        u"M 456 01|Neuvedeno - Hala 3 - M 456 01|A|Hala 3|Velorail, a.s.|Neuvedeno - Hala 3 - M 456 01|Hala 3"_s))
        << stores.join(u'\n').toStdString();

    const QStringList parameters = Parameters();
    EXPECT_EQ(parameters.filter(u"B1234|"_s),
              (QStringList{u"B1234|Rok pořízení|2001|<NULL>"_s, u"B1234|Výrobní číslo|VC-9 1|<NULL>"_s,
                           u"B1234|Číslo inventární|1234567|<NULL>"_s}))
        << "a \"0\" and an empty cell write no parameter";

    // A second import finds the resource and its parameters again.
    const QStringList resources = Resources();
    ImportProperty({PropertyRow("1234567", "B1234", "Hala 3", "Jeřáb\r\nmostový ", "1500,5")});
    // The lines carry the store's identifier, so this also shows that the second import returned
    // to "M 123 01" instead of counting on.
    EXPECT_EQ(Resources(), resources);
    EXPECT_EQ(Parameters(), parameters);
}

TEST_P(ExcelQxrResourceSheetsTest, PropertyNotesAndSkpZeroAreKeptAsTheirRulesSay)
{
    QStringList row = PropertyRow("1234", "S1", "Dvůr", "Vrták", "");
    row[6] = u"0"_s;
    row[16] = u"1999"_s;
    row[17] = u"po opravě"_s;
    ImportProperty({row});
    EXPECT_EQ(Resources().value(0).section(u'|', 7, 7), u"<NULL>"_s) << "SKP 0 leaves the means without SKP";
    // The note's text goes to the second column beside the label "Pozn 01"; the other parameters
    // hold their value in the first and leave the second <NULL>.
    EXPECT_EQ(Parameters(), (QStringList{u"S1|Poznámka|Pozn 01|po opravě"_s, u"S1|Rok pořízení|2001|<NULL>"_s,
                                         u"S1|Rok rekonstrukce|1999|<NULL>"_s, u"S1|Výrobní číslo|VC-9 1|<NULL>"_s,
                                         u"S1|Číslo inventární|1234|<NULL>"_s}));
}

TEST_P(ExcelQxrResourceSheetsTest, OneWorkbookOfTheThreeSheetsClearsFirstWhateverTheSheetOrder)
{
    // The stores sheet stands last in the workbook but has to be imported first. SetUp gave "123"
    // to "Údržba"; finding "Sklad" on the asset below shows that it met this workbook's record
    // store, and that the clearing did not take the new resources away.
    Product().m_messages.m_answers = {true};
    const QString shown =
        Import(Book(u"qxr-vse.xlsx"_s,
                    {{.name = u"QXRMajetekAdd"_s,
                      .header = kPropertyHeader,
                      .rows = {PropertyRow("1234", "S1", "Dvůr", "Vrták", "1")}},
                     {.name = u"QXRPzAdd"_s,
                      .header = kStockHeader,
                      .rows = {StockRow("7", "K", "u", "ks", "1", "1", "Lopata")}},
                     {.name = u"QXRSklady"_s,
                      .header = {"Pracovní skupina", "Organizační jednotka", "Úložiště", "Číslo"},
                      .rows = {{"Dílna", "Provoz", "Hala 1", "7 K"}, {"Sklad", "Provoz", "Dvůr", "123"}}}}))
            .join(u'\n');
    const QStringList resources = Resources();
    // Stops the test when a resource is missing, since at() below must not be called beyond the
    // end.
    ASSERT_EQ(resources.size(), 2) << shown.toStdString();
    EXPECT_EQ(resources.at(0).section(u'|', 0, 0) + u'|' + resources.at(0).section(u'|', 9, 9), u"PZ 7345|Dílna"_s);
    EXPECT_EQ(resources.at(1).section(u'|', 0, 0) + u'|' + resources.at(1).section(u'|', 9, 9), u"S1|Sklad"_s);
}

TEST_P(ExcelQxrResourceSheetsTest, BadRowsFailAloneWithTheirTextsAndStoreNothingOfThemselves)
{
    // One character over the limit of 255. The property case expects the name with " S2" after it
    // in its message, because there the length is checked on the resource name.
    const QString longName(256, u'x');
    const QStringList goodStock = StockRow("12", "A", "u", "ks", "1", "1", "Lopata");
    const QStringList goodProperty = PropertyRow("1234", "S1", "Dvůr", "Vrták", "1");
    const struct
    {
        const char* what;
        bool property;
        QStringList row;
        QString message;
    } cases[] = {
        {"an unknown accounting kind", false, StockRow("12", "A", "x", "ks", "1", "1", "Hrablo"),
         u"Položku nelze zaúčtovat, není uvedeno: u, v, d nebo dp !"_s},
        {"an upper-case accounting kind", false, StockRow("12", "A", "U", "ks", "1", "1", "Hrablo"),
         u"Položku nelze zaúčtovat, není uvedeno: u, v, d nebo dp !"_s},
        {"a quantity that is no number", false, StockRow("12", "A", "u", "ks", "12,5x", "1", "Hrablo"),
         u"Hodnota '12,5x' ve sloupci 'Množ' není číslo !"_s},
        {"a unit price that is no number", false, StockRow("12", "A", "u", "ks", "1", "12,5x", "Hrablo"),
         u"Hodnota '12,5x' ve sloupci 'Cena/MJ' není číslo !"_s},
        {"a material name too long", false, StockRow("12", "A", "u", "ks", "1", "1", longName),
         u"smí být maximálně 255 znaků !"_s},
        {"an inventory number shorter than 3", true, PropertyRow("12", "S2", "Dvůr", "Vrták", "1"),
         u"Inventární číslo je kratší než 3 znaky !"_s},
        {"a lower-case first letter", true, PropertyRow("1234", "b1234", "Dvůr", "Vrták", "1"),
         u"Položku nelze zaúčtovat, první znak evid. čísla není B, P, S nebo D !"_s},
        {"an empty authority number", true, PropertyRow("1234", "", "Dvůr", "Vrták", "1"),
         u"Položku nelze zaúčtovat, první znak evid. čísla není B, P, S nebo D !"_s},
        {"an acquisition price that is no number", true, PropertyRow("1234", "S2", "Dvůr", "Vrták", "12,5x"),
         u"Hodnota '12,5x' ve sloupci 'Poř.cena' není číslo !"_s},
        {"an asset name too long", true, PropertyRow("1234", "S2", "Dvůr", longName, "1"),
         u"Délka '%1' smí být maximálně 255 znaků !"_s.arg(ZyrQuotedValue(longName + u" S2"_s))},
    };
    // The good rows are stored before the cases start. Importing them again beside a bad row
    // changes nothing, so a difference from the earlier state can only come from the bad row.
    ImportStocks({goodStock});
    ImportProperty({goodProperty});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = Resources() + Figures() + Stores() + Parameters();
        // Read apart from the resources, whose lines show only groups a resource uses: a group
        // left behind by a failed row would not appear there.
        const QStringList groups = Rows(u"SELECT NazEvidInventSkup FROM EvidInventSkup WHERE nUzlu = 1"_s);
        const QString shown =
            (c.property ? ImportProperty({c.row, goodProperty}) : ImportStocks({c.row, goodStock})).join(u'\n');
        EXPECT_TRUE(shown.contains(c.message)) << shown.toStdString();
        // The bad row comes first in the sheet, so a count of 1 also shows that the import went on
        // after it.
        EXPECT_TRUE(shown.contains(u"počet řádků: 1 z 2"_s)) << shown.toStdString();
        EXPECT_EQ(Resources() + Figures() + Stores() + Parameters(), before);
        EXPECT_EQ(Rows(u"SELECT NazEvidInventSkup FROM EvidInventSkup WHERE nUzlu = 1"_s), groups);
    }
}

TEST_P(ExcelQxrResourceSheetsTest, LaterPropertyRowsFindTheParametersEarlierRowsStoredAndNoneOfAFailedRow)
{
    QStringList again = PropertyRow("1234", "S1", "Dvůr", "VRTÁK", "1");
    // Differs from the stored "VC-9 1" only in case, so the row finds that parameter and gives it
    // the new spelling instead of adding a second one.
    again[10] = u"vc-9 1"_s;
    // The serial number too long fails the row after its first parameters were written.
    QStringList failing = PropertyRow("5678", "S2", "Dvůr", "Pila", "1");
    failing[10] = QString(300, u'x');
    // The failing row and the last one share the resource "S2". What the failing one wrote is
    // undone, so the last has to write its three parameters itself; an import that still took the
    // undone ones as present would leave them out.
    const QString shown = ImportProperty({PropertyRow("1234", "S1", "Dvůr", "Vrták", "1"), again, failing,
                                          PropertyRow("5678", "S2", "Dvůr", "Pila", "1")})
                              .join(u'\n');
    EXPECT_TRUE(shown.contains(u"počet řádků: 3 z 4"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"smí být maximálně 255 znaků !"_s)) << shown.toStdString();
    EXPECT_EQ(Parameters(), (QStringList{u"S1|Rok pořízení|2001|<NULL>"_s, u"S1|Výrobní číslo|vc-9 1|<NULL>"_s,
                                         u"S1|Číslo inventární|1234|<NULL>"_s, u"S2|Rok pořízení|2001|<NULL>"_s,
                                         u"S2|Výrobní číslo|VC-9 1|<NULL>"_s, u"S2|Číslo inventární|5678|<NULL>"_s}))
        << "the second row finds the first row's parameters without case";
    const QStringList resources = Resources();
    ASSERT_EQ(resources.size(), 2);
    EXPECT_EQ(resources.at(0).section(u'|', 0, 1), u"S1|VRTÁK S1"_s);
    EXPECT_EQ(resources.at(1).section(u'|', 0, 1), u"S2|Pila S2"_s);
}

TEST_P(ExcelQxrResourceSheetsTest, ADepartmentWithoutAnOrganisationFailsEveryRow)
{
    // The resources take over the processor's organisation, so without one both sheets refuse the
    // row instead of storing it half filled.
    Exec(u"UPDATE Zpr SET nOrg = NULL WHERE nUzlu = 1"_s);
    const QStringList before = Resources();
    const QString stocks = ImportStocks({StockRow("12", "A", "u", "ks", "1", "1", "Lopata")}).join(u'\n');
    const QString property = ImportProperty({PropertyRow("1234", "S1", "Dvůr", "Vrták", "1")}).join(u'\n');
    for (const QString& shown : {stocks, property}) {
        EXPECT_TRUE(shown.contains(u"Nebyl nalezen zpracovatel !"_s)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(u"počet řádků: 0 z 1"_s)) << shown.toStdString();
    }
    EXPECT_EQ(Resources(), before);
}

// TEST_P cases run only once their suite is instantiated. This covers the whole fixture, so a test
// added to it needs no line of its own here.
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelQxrResourceSheetsTest);

} // namespace ZYR_UNITY_ID
} // namespace
