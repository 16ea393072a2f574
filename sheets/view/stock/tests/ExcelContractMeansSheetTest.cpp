/*
 * Imports and exports contract items against a real database and compares the tables as text rows
 * with the fields joined by "|". SetUp adds one contract and one means to the node. The tests then
 * build workbooks under the shared header, import them, and read back both the items and the
 * catalogue, since one row may change the two. The longest test also carries the exported file
 * through the office suite into an empty node.
 */
#include "framework/platform/tests/support/TestTools.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Node 1 holds the contract "S-1" and the catalogue means "Čerpadlo" counted in "ks"; node 3
// starts empty. Contract items are typed by hand.
class ExcelContractMeansSheetTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        // A skip or fatal failure in the base ends only the base's SetUp, so it is asked for here
        // before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, NazSmlouvy) VALUES "
             "(811, 'G-S-811', 1, 'S-1', 'První')"_s);
        InsertCatalogueMeans();
    }
    // The node's contract items: contract, means, unit, prices as stored, price index.
    QStringList Items(long node)
    {
        // The inner join leaves out an item without a contract, so such an item would show up as a
        // missing row.
        return Rows(
            u"SELECT s.IdeSmlouvy, i.NazProstrSml, i.IdeMJSml, i.CenJednNakSml, i.CenJednProdSml, i.CenIndexSml "
            "FROM SmlouvyProstr i "
            "JOIN Smlouvy s ON s.nSmlouvy = i.nSmlouvy WHERE i.nUzlu = %1 "
            "ORDER BY s.IdeSmlouvy, i.NazProstrSml"_s.arg(node));
    }
    // The node's catalogue: name, unit, SKP, JKPOV, nomenclature, CZ-CPA, necessary supplies.
    QStringList Catalogue(long node)
    {
        // The left joins keep a means that has no unit or codes; what it lacks reads as <NULL>.
        return Rows(u"SELECT p.NazProstr, m.IdeMJ, s.KodSkp, p.Jkpov, o.IdeNomen, c.IdeCzCpa, n.IdeNd FROM Prostr p "
                    "LEFT JOIN MJ m ON m.nMJ = p.nMJ LEFT JOIN Skp s ON s.nSkp = p.nSkp "
                    "LEFT JOIN Nomen o ON o.nNomen = p.nNomen LEFT JOIN CzCpa c ON c.nCzCpa = p.nCzCpa "
                    "LEFT JOIN Nd n ON n.nNd = p.nNd WHERE p.nUzlu = %1 ORDER BY p.NazProstr"_s.arg(node));
    }
    QString ItemBook(const QList<QStringList>& rows)
    {
        // The counter gives each workbook of a test its own name, smlouvy1.xlsx, smlouvy2.xlsx and
        // so on, so a later one doesn't overwrite an earlier one.
        return Book(u"smlouvy%1.xlsx"_s.arg(++m_books), u"QelSmlouvyProstr"_s, kHeader, rows);
    }

    int m_books = 0;
    static inline const QStringList kHeader = {"Číslo smlouvy",   "Název prostředku", "MJ",     "Cena / MJ nák.",
                                               "Cena / MJ prod.", "C.index",          "SKP",    "JKPOV",
                                               "Ident. nomen.",   "Kód CZ-CPA",       "Kód CND"};
};

TEST_P(ExcelContractMeansSheetTest, ContractMeansExportThroughTheOfficeSuiteAndRecreateTheItemsInAnEmptyNode)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    // The rows cover a known means, a new means with a unit and codes of its own, and a contract
    // number the node lacks. The apostrophe in "O'Hara" tries the quoting of names in the
    // searches.
    Import(ItemBook({
        {"S-1", "Čerpadlo", "ks", "1200,5", "1500", "3", "", "", "", "", ""},
        {"S-1", "Stan O'Hara", "bal", "10", "", "", "SK1", "J1", "N1", "C1", "D1"},
        {"S-9", "Lopata", "ks", "", "0,25", "", "", "", "", "", ""},
    }));
    // Prices are kept as text with two decimals and a point: "1200,5" becomes 1200.50 and "0,25"
    // becomes 0.25, while an empty cell becomes <NULL>, not zero.
    const QStringList items = {u"S-1|Čerpadlo|ks|1200.50|1500.00|3"_s, u"S-1|Stan O'Hara|bal|10.00|<NULL>|<NULL>"_s,
                               u"S-9|Lopata|ks|<NULL>|0.25|<NULL>"_s};
    ASSERT_EQ(Items(kOwnNode), items) << "an unknown contract number makes the contract";
    EXPECT_EQ(Catalogue(kOwnNode),
              (QStringList{u"Čerpadlo|ks|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s,
                           u"Lopata|ks|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s, u"Stan O'Hara|bal|SK1|J1|N1|C1|D1"_s}))
        << "the means the catalogue lacked are added with the row's unit and codes";

    EXPECT_EQ(ExportShown(QList{CExcelExchange::kTableContractMeans}, kOwnNode), QStringList())
        << "every column is read without a warning";
    const QString file = ExportConverted(CExcelExchange::kTableContractMeans, kOwnNode, u"smlouvy.xlsx"_s);
    const QList<QStringList> exported = SheetRows(file, u"QelSmlouvyProstr"_s, 11);
    // One header row and three items.
    ASSERT_EQ(exported.size(), 4);
    EXPECT_EQ(exported.at(0), kHeader);
    // Only the first six cells are compared, as the other five columns are import only.
    EXPECT_EQ(exported.at(1).mid(0, 6), (QStringList{"S-1", "Čerpadlo", "ks", "1200.50", "1500.00", "3"}))
        << "the prices as the item keeps them";

    // Node 3 has neither the contracts nor the means, so the file alone must bring back both.
    SetOwnNode(kEmptyNode);
    Import(file);
    EXPECT_EQ(Items(kEmptyNode), items);
    EXPECT_EQ(Rows(u"SELECT NazProstr FROM Prostr WHERE nUzlu = 3 ORDER BY NazProstr"_s),
              (QStringList{u"Čerpadlo"_s, u"Lopata"_s, u"Stan O'Hara"_s}));
    EXPECT_EQ(SheetRows(ExportConverted(CExcelExchange::kTableContractMeans, kEmptyNode, u"znovu.xlsx"_s),
                        u"QelSmlouvyProstr"_s, 11),
              exported);
}

TEST_P(ExcelContractMeansSheetTest, AnItemIsFoundByContractAndMeansAndLeavesAKnownCatalogueMeansAsItIs)
{
    Import(ItemBook({{"S-1", "Čerpadlo", "ks", "10", "", "", "", "", "", "", ""}}));
    // The cases build on each other: the second expects the "kg" item as the first one left it, so
    // their order matters.
    const struct
    {
        const char* what;
        QStringList row;
        QStringList items;
    } cases[] = {
        {"the same contract and means update the item",
         {"S-1", "Čerpadlo", "kg", "12,5", "", "7", "SK9", "", "", "", ""},
         {u"S-1|Čerpadlo|kg|12.50|<NULL>|7"_s}},
        {"the means under another contract is another item",
         {"S-2", "Čerpadlo", "ks", "", "", "", "", "", "", "", ""},
         {u"S-1|Čerpadlo|kg|12.50|<NULL>|7"_s, u"S-2|Čerpadlo|ks|<NULL>|<NULL>|<NULL>"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Import(ItemBook({c.row}));
        EXPECT_EQ(Items(kOwnNode), c.items);
        EXPECT_EQ(Catalogue(kOwnNode), QStringList{u"Čerpadlo|ks|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s})
            << "the catalogue means keeps its unit and gets no codes";
    }
}

TEST_P(ExcelContractMeansSheetTest, ACatalogueThatCannotBeOpenedEndsTheSheetWithItsText)
{
    // With the table renamed the catalogue recordset cannot open, while the item table itself
    // stays usable. The text expected below names the sheet, not the catalogue.
    Exec(u"ALTER TABLE Prostr RENAME TO ProstrOdlozeny"_s);
    const QString shown = Import(ItemBook({{"S-1", "Stan", "ks", "10", "", "", "", "", "", "", ""}})).join(u'\n');
    // The table gets its name back before the checks, whatever they find.
    Exec(u"ALTER TABLE ProstrOdlozeny RENAME TO Prostr"_s);
    EXPECT_TRUE(shown.contains(u"Nepodařilo se otevřít tabulku: 'QelSmlouvyProstr' !"_s)) << shown.toStdString();
    EXPECT_EQ(Items(kOwnNode), QStringList());
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExcelContractMeansSheetTest);

} // namespace ZYR_UNITY_ID
} // namespace
