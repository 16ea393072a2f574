/*
 * Imports register stock states as resources and compares what the database then holds, with
 * quantities and prices read as whole numbers. The tests follow a row through three situations: a
 * resource that is new, one that exists and keeps part of its data, and one stored by an earlier
 * row of the same workbook. Each workbook comes from StateBook under one header, and States reads
 * back the resource together with its lookups. The first test also sends the export through the
 * office suite into an empty node.
 */
#include "framework/platform/tests/support/TestTools.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Node 1 holds the catalogue means "Čerpadlo" counted in "ks"; node 3 starts empty. The register's
// stock states are typed by hand.
class ExcelRegisterStockStateTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        InsertCatalogueMeans();
    }
    // The node's resources of means: identifier, name, record store, batch texts, price index,
    // means with its nomenclature and unit, register quantity in thousandths, register total and
    // unit price in hundredths, the means' codes, inventory group, organisation.
    QStringList States(long node)
    {
        // Scaling and rounding to integers gives the same text whatever way a database prints
        // decimals: 2,5 reads as 2500 thousandths and 1500,5 as 150050 hundredths. The left joins
        // keep a resource whose store, group or codes are empty.
        return Rows(u"SELECT z.IdeAnZdroje, z.NazAnZdroje, e.IdeEvidSkladu, z.Podpol, z.Partie, z.Sarze, z.CenIndex, "
                    "n.IdeNomen, p.NazProstr, m.IdeMJ, CAST(ROUND(z.MnoZepo * 1000) AS INTEGER), "
                    "CAST(ROUND(z.CenZepoCelk * 100) AS INTEGER), CAST(ROUND(z.CenJednZepo * 100) AS INTEGER), "
                    "c.IdeCzCpa, s.KodSkp, p.Jkpov, g.NazEvidInventSkup, d.IdeNd, o.NazOrg FROM AnZdroje z "
                    "LEFT JOIN EvidSklady e ON e.nEvidSkladu = z.nEvidSkladu "
                    "LEFT JOIN Prostr p ON p.nProstr = z.nProstr LEFT JOIN Nomen n ON n.nNomen = p.nNomen "
                    "LEFT JOIN MJ m ON m.nMJ = p.nMJ LEFT JOIN CzCpa c ON c.nCzCpa = p.nCzCpa "
                    "LEFT JOIN Skp s ON s.nSkp = p.nSkp LEFT JOIN Nd d ON d.nNd = p.nNd "
                    "LEFT JOIN EvidInventSkup g ON g.nEvidInventSkup = z.nEvidInventSkup "
                    "LEFT JOIN Org o ON o.nOrg = z.nOrg WHERE z.nUzlu = %1 AND z.KodTypu = 1 "
                    "ORDER BY z.IdeAnZdroje"_s.arg(node));
    }
    QString StateBook(const QList<QStringList>& rows)
    {
        return Book(u"zepo%1.xlsx"_s.arg(++m_books), u"QelZepoStav"_s, kHeader, rows);
    }

    int m_books = 0;
    // Eighteen columns, the width SheetRows is asked for below. The unit price has no column here,
    // though States reads it.
    static inline const QStringList kHeader = {"Ident.zdr.",
                                               "Název zdroje",
                                               "Evidenční sklad",
                                               "Podpol.",
                                               "Partie",
                                               "Šarže",
                                               "C.index",
                                               "Nomenklatura",
                                               "Název prostředku",
                                               "MJ",
                                               "Množství ZEPO",
                                               "Cena ZEPO",
                                               "CZ-CPA",
                                               "SKP",
                                               "JKPOV",
                                               "Inventurní skupina",
                                               "Kód CND",
                                               "Název organizace"};
};

TEST_P(ExcelRegisterStockStateTest, StockStatesExportThroughTheOfficeSuiteAndRecreateTheResourcesInAnEmptyNode)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    // R1 names the means already in the catalogue and brings codes for it; R2 names one the
    // catalogue lacks, with "kg" as the unit.
    Import(StateBook({
        {"R1", "Čerpadlo O'Brien", "ES1", "P", "Pa", "S", "5", "NOM1", "Čerpadlo", "ks", "10", "1500,5", "C1", "SK1",
         "J1", "Inventura A", "N1", "Alfa"},
        {"R2", "Hever", "", "", "", "", "", "", "Hever", "kg", "2,5", "100", "", "", "", "", "", ""},
    }));
    // The <NULL> after 150050 is the unit price. R2 shows "-" although its row says "kg", while R1
    // keeps the "ks" of the known means.
    const QStringList states = {
        u"R1|Čerpadlo O'Brien|ES1|P|Pa|S|5|NOM1|Čerpadlo|ks|10000|150050|<NULL>|C1|SK1|J1|Inventura A|N1|Alfa"_s,
        u"R2|Hever|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|Hever|-|2500|10000|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|"
        "<NULL>|<NULL>"_s};
    ASSERT_EQ(States(kOwnNode), states)
        << "the catalogue means takes the row's codes; a means outside it is made with the unit \"-\"";

    EXPECT_EQ(ExportShown(QList{CExcelExchange::kTableRegisterStockState}, kOwnNode), QStringList())
        << "every column is read without a warning";
    const QString file = ExportConverted(CExcelExchange::kTableRegisterStockState, kOwnNode, u"zepo.xlsx"_s);
    const QList<QStringList> exported = SheetRows(file, u"QelZepoStav"_s, 18);
    // One header row and two resources.
    ASSERT_EQ(exported.size(), 3);
    EXPECT_EQ(exported.at(0), kHeader);
    EXPECT_EQ(exported.at(1), (QStringList{"R1", "Čerpadlo O'Brien", "ES1", "P", "Pa", "S", "5", "NOM1", "Čerpadlo",
                                           "ks", "10", "1500,5", "C1", "SK1", "J1", "Inventura A", "N1", "Alfa"}))
        << "ordered by the resource name";

    SetOwnNode(kEmptyNode);
    Import(file);
    // Only the first resource changes: "Čerpadlo" is new to node 3, so its "ks" turns into "-",
    // which R2 already had. The bars in the searched text keep the resource name "Čerpadlo
    // O'Brien" out of the replacement.
    QStringList recreated = states;
    recreated[0].replace(u"|Čerpadlo|ks|"_s, u"|Čerpadlo|-|"_s);
    EXPECT_EQ(States(kEmptyNode), recreated)
        << "a means the empty node's catalogue lacks is made with the unit \"-\", whatever the row's unit";
}

TEST_P(ExcelRegisterStockStateTest, AStateReplacesTheRegisterFiguresAndKeepsWhatTheResourceAlreadyHas)
{
    // Batch, nomenclature and most codes are left empty on purpose, so that the second import has
    // both filled and empty fields to meet.
    Import(StateBook({{"R1", "Čerpadlo", "ES1", "P", "", "", "5", "", "Čerpadlo", "ks", "10", "1500", "", "", "J1", "",
                       "", "Alfa"}}));
    // The unit price is set straight in the table, since no column brings it; otherwise the second
    // import would have nothing to empty.
    Exec(u"UPDATE AnZdroje SET CenJednZepo = 150 WHERE IdeAnZdroje = 'R1'"_s);
    // Nearly every cell differs from the first row, which shows field by field who wins: "ES2",
    // "Q" and "J2" lose to the stored values, "Pb" and "NOM2" fill gaps, and 4 and 600 replace 10
    // and 1500. The empty index cell also replaces, turning 5 into <NULL>.
    Import(StateBook({{"R1", "Jiný název", "ES2", "Q", "Pb", "", "", "NOM2", "Hever", "kg", "4", "600", "", "", "J2",
                       "", "", "Beta"}}));
    EXPECT_EQ(States(kOwnNode), QStringList{u"R1|Čerpadlo|ES1|P|Pb|<NULL>|<NULL>|NOM2|Čerpadlo|ks|4000|60000|<NULL>|"
                                            "<NULL>|<NULL>|J1|<NULL>|<NULL>|Alfa"_s})
        << "name, store, means, unit, JKPOV and organisation stay; empty texts and codes are filled; the quantity, "
           "total and index are replaced and the unit price is emptied";
}

TEST_P(ExcelRegisterStockStateTest, LaterRowsFindTheResourcesAndLookupsEarlierRowsStoredOrAdded)
{
    // The identifier, the catalogue, the record store and the inventory group compare without case.
    Import(StateBook({
        {"R1", "První", "ES1", "", "", "", "", "", "Nový", "ks", "1", "10", "", "", "", "Inventura A", "", ""},
        {"r1", "", "", "", "", "", "", "", "NOVÝ", "ks", "2", "20", "", "", "", "", "", ""},
        {"R2", "Druhý", "es1", "", "", "", "", "", "nový", "KS", "3", "30", "", "", "", "inventura a", "", ""},
    }));
    // Two resources come out of three rows. "r1" carries the second row's identifier, quantity 2
    // and total 20, but the name and store of the first, as its own cells for them are empty. It
    // sorts before "R2" because the identifier compares without case.
    EXPECT_EQ(States(kOwnNode),
              (QStringList{u"r1|První|ES1|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|nový|-|2000|2000|<NULL>|<NULL>|<NULL>|"
                           "<NULL>|Inventura A|<NULL>|<NULL>"_s,
                           u"R2|Druhý|ES1|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|nový|-|3000|3000|<NULL>|<NULL>|<NULL>|"
                           "<NULL>|Inventura A|<NULL>|<NULL>"_s}))
        << "the means takes the name as the last row writes it; its unit is the one it was made with";
    // UNION ALL keeps repeated rows, so a name stored twice would show; a plain UNION would hide
    // it.
    QStringList added = Rows(u"SELECT 'Prostr', NazProstr FROM Prostr WHERE nUzlu = 1 UNION ALL "
                             "SELECT 'EvidSklady', IdeEvidSkladu FROM EvidSklady WHERE nUzlu = 1 UNION ALL "
                             "SELECT 'EvidInventSkup', NazEvidInventSkup FROM EvidInventSkup WHERE nUzlu = 1"_s);
    // The query sets no order. The sort goes by character code, which puts "nový" before
    // "Čerpadlo".
    added.sort();
    EXPECT_EQ(added, (QStringList{u"EvidInventSkup|Inventura A"_s, u"EvidSklady|ES1"_s, u"Prostr|nový"_s,
                                  u"Prostr|Čerpadlo"_s}))
        << "one row of a name, whatever its capitals";
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExcelRegisterStockStateTest);

} // namespace ZYR_UNITY_ID
} // namespace
