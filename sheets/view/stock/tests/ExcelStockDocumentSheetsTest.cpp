/*
 * Imports receipts and issues, where each row is one item and rows with the same identifier share
 * a document, and compares the documents and items left in the database. Row builds a complete row
 * from defaults and a few given cells, Header gives the matching captions, and DocumentBook joins
 * them into a workbook for one of the two sheets. Receipts and issues run through the same
 * helpers, told apart by one flag. Several tests check that a refused row undoes the whole run, so
 * they note the stored state first and compare with it afterwards.
 */
#include "framework/platform/tests/support/TestTools.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Node 1 holds the catalogue means "Čerpadlo" counted in "ks"; node 3 starts empty. Receipts and
// issues are typed by hand, a row an item.
class ExcelStockDocumentSheetsTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        InsertCatalogueMeans();
    }
    // The node's documents: kind, identifier, date, record store, inventory group, reason code and
    // text, custodian, supplier with its numbers, the first person.
    QStringList Documents(long node)
    {
        // The kind comes first, 0 for a receipt and 1 for an issue, and it also leads the order,
        // so receipts stand before issues in the expected lists.
        return Rows(u"SELECT d.KodEvidDokl, d.IdeEvidDokl, d.DatEvidDokl, e.IdeEvidSkladu, g.NazEvidInventSkup, "
                    "d.KodDuvodu, d.NazDuvodu, d.NazOrg1, d.NazOrg2, d.Ico2, d.Dic2, d.NazOsoby1 FROM EvidDokl d "
                    "LEFT JOIN EvidSklady e ON e.nEvidSkladu = d.nEvidSkladu "
                    "LEFT JOIN EvidInventSkup g ON g.nEvidInventSkup = d.nEvidInventSkup WHERE d.nUzlu = %1 "
                    "ORDER BY d.KodEvidDokl, d.IdeEvidDokl"_s.arg(node));
    }
    // The node's items: document kind and identifier, resource, its name, store and group, means
    // and unit, quantity in thousandths, selling price in hundredths, direction.
    QStringList Items(long node)
    {
        // An item has to have its document and its resource to be listed, while store, group,
        // means and unit may be missing. The last field is the direction: 1 on a receipt, 0 on an
        // issue.
        return Rows(u"SELECT d.KodEvidDokl, d.IdeEvidDokl, z.IdeAnZdroje, z.NazAnZdroje, e.IdeEvidSkladu, "
                    "g.NazEvidInventSkup, p.NazProstr, m.IdeMJ, CAST(ROUND(i.Mno * 1000) AS INTEGER), "
                    "CAST(ROUND(i.CenJednProd * 100) AS INTEGER), i.Znam FROM EvidDoklPol i "
                    "JOIN EvidDokl d ON d.nEvidDokl = i.nEvidDokl JOIN AnZdroje z ON z.nAnZdroje = i.nAnZdroje "
                    "LEFT JOIN EvidSklady e ON e.nEvidSkladu = z.nEvidSkladu "
                    "LEFT JOIN EvidInventSkup g ON g.nEvidInventSkup = z.nEvidInventSkup "
                    "LEFT JOIN Prostr p ON p.nProstr = z.nProstr LEFT JOIN MJ m ON m.nMJ = p.nMJ "
                    "WHERE i.nUzlu = %1 ORDER BY d.KodEvidDokl, d.IdeEvidDokl, z.IdeAnZdroje"_s.arg(node));
    }
    // The sheet's header: the receipt's 47 columns, or the issue's 48.
    static QStringList Header(bool issue)
    {
        // Both sheets share one order of columns. The flag only changes the wording at a position,
        // which is what lets Row fill an issue by the receipt's headers.
        QStringList header = {"Datum",
                              issue ? "Ident.výdeje" : "Ident.příjmu",
                              "Evidenční sklad",
                              "Ident.zdr.",
                              "Název zdroje",
                              "Podpol.",
                              "Partie",
                              "Šarže",
                              "C.index",
                              "Název prostředku",
                              "MJ",
                              "Množství",
                              "Cena / MJ přesná"};
        // This is the one column that the issue has and the receipt lacks. It lands at index 13,
        // the place where Row inserts its cell.
        if (issue)
            header << "Cena / MJ prod.";
        header << QStringList{"CZ-CPA",
                              "SKP",
                              "JKPOV",
                              "Kód CND",
                              "Nomenklatura",
                              "Název organizace zdroje",
                              "Evid.č.kriz.sit.",
                              issue ? "Z invent. skup." : "Na invent. skup.",
                              "Smlouva dokl.",
                              "DÚD č.",
                              "Typ důvodu",
                              "Důvod",
                              "Poznámka",
                              "Ochraňovatel",
                              "IČO ochr.",
                              "DIČ ochr.",
                              "Ulice a č.p. ochr.",
                              "PSČ ochr.",
                              "Obec ochr.",
                              issue ? "Odběratel" : "Dodavatel",
                              issue ? "IČO odb." : "IČO dod.",
                              issue ? "DIČ odb." : "DIČ dod.",
                              issue ? "Ulice a č.p. odb." : "Ulice a č.p. dod.",
                              issue ? "PSČ odb." : "PSČ dod.",
                              issue ? "Obec odb." : "Obec dod.",
                              issue ? "Osoba vydal" : "Osoba přijal",
                              issue ? "Funkce osoby vydal" : "Funkce osoby přijal",
                              issue ? "Datum vydani" : "Datum přijetí",
                              issue ? "Osoba převzal" : "Osoba předal",
                              issue ? "Funkce osoby převzal" : "Funkce osoby předal",
                              issue ? "Datum převzetí" : "Datum předání",
                              "Osoba vyhotovil",
                              "Osoba schválil",
                              "Zkr.místa"};
        return header;
    }
    // A row of the document and resource: the mandatory cells filled, the given cells (by the
    // receipt's headers, and "Cena / MJ prod." of an issue) as given.
    static QStringList Row(bool issue, const QString& document, const QString& resource,
                           const QMap<QString, QString>& cells = {})
    {
        // The keys are the receipt's headers, for an issue too. "Smlouva" is spelled exactly as
        // the import takes it; a row with "smlouva" is refused.
        QMap<QString, QString> values = {{"Datum", "15.1.2026"},
                                         {"Evidenční sklad", "ES1"},
                                         {"Název zdroje", "Zdroj " + resource},
                                         {"C.index", "1"},
                                         {"Název prostředku", "Čerpadlo"},
                                         {"MJ", "ks"},
                                         {"Množství", "1"},
                                         {"Cena / MJ přesná", "100"},
                                         {"Na invent. skup.", "Inventura A"},
                                         {"Typ důvodu", "Smlouva"},
                                         {"Důvod", "Dodávka"},
                                         {"Ochraňovatel", "Alfa"},
                                         {"Dodavatel", "Beta s.r.o."},
                                         {"IČO dod.", "12345678"}};
        // For a header in both maps the given cell replaces the default, so a test names only what
        // differs.
        values.insert(cells);
        // The receipt's header is used whatever the flag, because the map above is keyed by it.
        const QStringList header = Header(false);
        QStringList row;
        // Columns 1 and 3 hold the document's and the resource's identifiers and come from the
        // arguments, so an entry for them in the cells would be passed over. A header without a
        // value gives an empty cell.
        for (qsizetype at = 0; at < header.size(); ++at)
            row << (at == 1 ? document : at == 3 ? resource : values.value(header.at(at)));
        // The issue's selling price stands after the precise price.
        if (issue)
            row.insert(13, values.value(u"Cena / MJ prod."_s));
        return row;
    }
    QString DocumentBook(bool issue, const QList<QStringList>& rows)
    {
        return Book(u"doklady%1.xlsx"_s.arg(++m_books), issue ? u"QelEvidDoklVyd"_s : u"QelEvidDoklPri"_s,
                    Header(issue), rows);
    }

    int m_books = 0;
};

TEST_P(ExcelStockDocumentSheetsTest, ReceiptRowsOfOneIdentifierMakeOneDocumentAndTravelThroughTheOfficeSuite)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    // The rows of P1 are split by a row of P2, so a document must be found again even when its
    // rows don't stand together. The third row also brings another reason and supplier, which must
    // not reach the document.
    Import(DocumentBook(false, {
                                   Row(false, "P1", "R1", {{"Množství", "2,5"}, {"Osoba přijal", "Novák"}}),
                                   Row(false, "P2", "R2", {{"Název prostředku", "Hever"}, {"MJ", "kg"}}),
                                   Row(false, "P1", "R3", {{"Důvod", "Jiný"}, {"Dodavatel", "Gama"}}),
                               }));
    // P1 keeps "Dodávka" and "Beta s.r.o." from its first row. The reason type "Smlouva" is stored
    // as code 1, and the empty tax number reads as <NULL>.
    const QStringList documents = {
        u"0|P1|2026-01-15 00:00:00|ES1|Inventura A|1|Dodávka|Alfa|Beta s.r.o.|12345678|<NULL>|Novák"_s,
        u"0|P2|2026-01-15 00:00:00|ES1|Inventura A|1|Dodávka|Alfa|Beta s.r.o.|12345678|<NULL>|<NULL>"_s};
    // "Hever" gets "kg" from its row, while the quantity 2,5 reads as 2500 thousandths. The order
    // is by document and then resource, so R3 of P1 precedes R2 of P2.
    const QStringList items = {u"0|P1|R1|Zdroj R1|ES1|Inventura A|Čerpadlo|ks|2500|<NULL>|1"_s,
                               u"0|P1|R3|Zdroj R3|ES1|Inventura A|Čerpadlo|ks|1000|<NULL>|1"_s,
                               u"0|P2|R2|Zdroj R2|ES1|Inventura A|Hever|kg|1000|<NULL>|1"_s};
    ASSERT_EQ(Documents(kOwnNode), documents) << "the third row adds to the first row's document, its header ignored";
    ASSERT_EQ(Items(kOwnNode), items) << "a means outside the catalogue takes the row's unit";

    const QString file = ExportConverted(CExcelExchange::kTableReceipts, kOwnNode, u"prijemky.xlsx"_s);
    const QList<QStringList> exported = SheetRows(file, u"QelEvidDoklPri"_s, 47);
    // One header row and three items: the export repeats the document's cells on the row of each
    // item.
    ASSERT_EQ(exported.size(), 4);
    EXPECT_EQ(exported.at(0), Header(false));
    // Twelve cells from the identifier to the precise price; the date before them is left out.
    EXPECT_EQ(exported.at(1).mid(1, 12),
              (QStringList{"P1", "ES1", "R1", "Zdroj R1", "", "", "", "1", "Čerpadlo", "ks", "2,5", "100"}));

    // P1 and P2 still exist in node 1, yet the import into node 3 has to accept them, so a
    // document counts as existing only within its own node.
    SetOwnNode(kEmptyNode);
    Import(file);
    EXPECT_EQ(Documents(kEmptyNode), documents);
    EXPECT_EQ(Items(kEmptyNode), items) << "the means the empty node's catalogue lacks are made with the row's units";
}

TEST_P(ExcelStockDocumentSheetsTest, AFailingRowStopsTheImportAndTheRunKeepsNothing)
{
    // One stored receipt gives the cases below a known document P1 and a known resource R1 in
    // store ES1 and group "Inventura A".
    Import(DocumentBook(false, {Row(false, "P1", "R1")}));
    const QStringList documents = Documents(kOwnNode);
    const QStringList items = Items(kOwnNode);
    ASSERT_EQ(items.size(), 1);
    // Apart from the first case, the refused rows use the new identifier P5, so that they fail for
    // the reason named and not because the document exists. The two cases about R1 change a single
    // header cell against what the resource has stored.
    const struct
    {
        const char* what;
        QStringList row;
        const char* message;
    } cases[] = {
        {"a receipt already in the database", Row(false, "P1", "R9"), "Příjemka 'P1' již v databázi existuje!"},
        {"a known resource in another record store", Row(false, "P5", "R1", {{"Evidenční sklad", "ES2"}}),
         "Zdroj prostředku má jiný evidenční sklad ('ES1') než je na hlavičce dokladu ('ES2')!"},
        {"a known resource in another inventory group", Row(false, "P5", "R1", {{"Na invent. skup.", "Inventura B"}}),
         "Zdroj prostředku má jinou inv. skupinu ('Inventura A') než je na hlavičce dokladu ('Inventura B')!"},
        {"a reason type in other letters", Row(false, "P5", "R5", {{"Typ důvodu", "smlouva"}}),
         "Nesprávný typ důvodu 'smlouva'!"},
        {"a quantity that is no number", Row(false, "P5", "R5", {{"Množství", "12,5x"}}),
         "Hodnota '12,5x' ve sloupci 'Množství' není číslo !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Three good rows stand before the refused one. They make two documents by then, which
        // gives the stopped run something to undo.
        const QString book =
            DocumentBook(false, {Row(false, "P3", "R3"), Row(false, "P3", "R4"), Row(false, "P4", "R6"), c.row});
        // Emptied so that the count below covers this import alone and value(0) is its workbook.
        m_opened.clear();
        const QString shown = Import(book).join(u'\n');
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.message))) << shown.toStdString();
        // The workbook handed back with the refused row marked.
        ASSERT_EQ(m_opened.size(), 1);
        // The sheet is read two columns wider than the receipt's 47: index 47 holds the mark and
        // 48 the message.
        const QList<QStringList> marked = SheetRows(m_opened.value(0), u"QelEvidDoklPri"_s, 49);
        ASSERT_EQ(marked.size(), 5);
        // Index 0 is the header, so the fourth data row is at index 4.
        EXPECT_EQ(marked[4].value(47), u"*"_s) << "the refused row is marked beside its cells";
        EXPECT_TRUE(marked[4].value(48).contains(QString::fromUtf8(c.message))) << marked[4].value(48).toStdString();
        // The good row just before must carry no mark.
        EXPECT_EQ(marked[3].value(47), QString());
        EXPECT_EQ(Documents(kOwnNode), documents) << "the documents of the rows before are gone with the run";
        EXPECT_EQ(Items(kOwnNode), items);
    }
}

TEST_P(ExcelStockDocumentSheetsTest, AnIssueTakesItsSellingPriceAndIsNotRefusedForAReceiptOfItsIdentifier)
{
    // The receipt and the issue share the identifier "D1" and the resource R1, so only the kind
    // tells the documents apart.
    Import(DocumentBook(false, {Row(false, "D1", "R1", {{"Množství", "5"}})}));
    Import(DocumentBook(true, {Row(true, "D1", "R1", {{"Cena / MJ prod.", "12,5"}, {"Množství", "2"}})}));
    // The issue's row reads 2 as 2000 thousandths and the selling price 12,5 as 1250 hundredths.
    // The receipt has no such column and shows <NULL>.
    EXPECT_EQ(Items(kOwnNode), (QStringList{u"0|D1|R1|Zdroj R1|ES1|Inventura A|Čerpadlo|ks|5000|<NULL>|1"_s,
                                            u"1|D1|R1|Zdroj R1|ES1|Inventura A|Čerpadlo|ks|2000|1250|0"_s}))
        << "the issue's item takes the known resource, leaving out";

    // The condition keeps to kind 1; without it the receipt D1 could come into the issue sheet as
    // well.
    EXPECT_EQ(ExportShown({{.number = CExcelExchange::kTableIssues, .condition = u"KodEvidDokl = 1"_s}}, kOwnNode),
              QStringList())
        << "every column is read without a warning";
    // value(0) is the exported workbook, as the two imports before it succeeded and handed none
    // back.
    const QList<QStringList> exported = SheetRows(m_opened.value(0), u"QelEvidDoklVyd"_s, 48);
    ASSERT_EQ(exported.size(), 2) << "the issue alone";
    EXPECT_EQ(exported.at(0), Header(true));
    EXPECT_EQ(exported.at(1).mid(1, 4), (QStringList{"D1", "ES1", "R1", "Zdroj R1"}));
}

TEST_P(ExcelStockDocumentSheetsTest, ARowNamingACatalogueMeansLeavesItsKindAndCodes)
{
    // The catalogue means gets a kind and codes of its own, so that a change by the row would show
    // against them.
    Exec(u"UPDATE Prostr SET nTypuProstr = 7, Jkpov = 'J-831', UzivKod = 'K-831' WHERE nProstr = 831"_s);
    // If no row had this key, value(0) would give an empty text, and the comparison in the loop
    // would fail instead of passing on nothing.
    const QString before =
        Rows(u"SELECT nTypuProstr, Jkpov, UzivKod, nMJ, nSkp, nCzCpa FROM Prostr WHERE nProstr = 831"_s).value(0);
    // The receipt runs first, so the issue meets the resource R1 already stored. Both rows bring a
    // different JKPOV and an SKP the means lacks; neither may reach it.
    for (const bool issue : {false, true}) {
        SCOPED_TRACE(issue ? "issue" : "receipt");
        Import(DocumentBook(issue, {Row(issue, issue ? "V1" : "P1", "R1", {{"JKPOV", "J-jiný"}, {"SKP", "S9"}})}));
        EXPECT_EQ(Rows(u"SELECT nTypuProstr, Jkpov, UzivKod, nMJ, nSkp, nCzCpa FROM Prostr WHERE nProstr = 831"_s),
                  QStringList{before});
        // The count also rules out a second means of the same name made to carry the row's codes.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Prostr WHERE NazProstr = 'Čerpadlo'"_s), QStringList{u"1"_s});
    }
}

TEST_P(ExcelStockDocumentSheetsTest, LaterRowsFindTheDocumentsAndResourcesOfEarlierRowsWhateverTheirCapitals)
{
    // The order of the cases matters: the second one's items include the receipts stored by the
    // first.
    const struct
    {
        bool issue;
        const char* first;
        const char* second;
        const char* refusal;
        QStringList items;
    } cases[] = {
        {false,
         "P1",
         "P2",
         "Příjemka 'P1' již v databázi existuje!",
         {u"0|P1|R1|Zdroj R1|ES1|Inventura A|Čerpadlo|ks|1000|<NULL>|1"_s,
          u"0|P1|R2|Zdroj R2|ES1|Inventura A|Čerpadlo|ks|1000|<NULL>|1"_s,
          u"0|P2|R1|Zdroj R1|ES1|Inventura A|Čerpadlo|ks|1000|<NULL>|1"_s}},
        // The issues follow the receipts of the same resources.
        {true,
         "V1",
         "V2",
         "Výdejka 'V1' již v databázi existuje!",
         {u"0|P1|R1|Zdroj R1|ES1|Inventura A|Čerpadlo|ks|1000|<NULL>|1"_s,
          u"0|P1|R2|Zdroj R2|ES1|Inventura A|Čerpadlo|ks|1000|<NULL>|1"_s,
          u"0|P2|R1|Zdroj R1|ES1|Inventura A|Čerpadlo|ks|1000|<NULL>|1"_s,
          u"1|V1|R1|Zdroj R1|ES1|Inventura A|Čerpadlo|ks|1000|<NULL>|0"_s,
          u"1|V1|R2|Zdroj R2|ES1|Inventura A|Čerpadlo|ks|1000|<NULL>|0"_s,
          u"1|V2|R1|Zdroj R1|ES1|Inventura A|Čerpadlo|ks|1000|<NULL>|0"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const QString first = QString::fromUtf8(c.first);
        const QString second = QString::fromUtf8(c.second);
        // The second row writes "r1" for the resource of the first, and the third goes back to the
        // first document. For the receipts both were made by rows of this same run; for the issues
        // the resources come from the case before.
        Import(DocumentBook(
            c.issue, {Row(c.issue, first, u"R1"_s), Row(c.issue, second, u"r1"_s), Row(c.issue, first, u"R2"_s)}));
        // The item of the second document still shows "R1" and "Zdroj R1", although its row says
        // "r1" and "Zdroj r1": a found resource keeps its identifier and name.
        EXPECT_EQ(Items(kOwnNode), c.items) << "the second row's item is of the first row's resource";
        // X3 is a good row ahead of the refused one, there to be undone. The second row names the
        // document in small letters, and the message is still expected to quote it as stored, "P1"
        // and not "p1".
        const QString shown =
            Import(DocumentBook(c.issue, {Row(c.issue, u"X3"_s, u"R3"_s), Row(c.issue, first.toLower(), u"R4"_s)}))
                .join(u'\n');
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.refusal))) << shown.toStdString();
        EXPECT_EQ(Items(kOwnNode), c.items) << "the stopped run keeps nothing";
        // Two resources prove two things at once: "r1" made none of its own, and R3 of the stopped
        // run is gone along with its document.
        EXPECT_EQ(Rows(u"SELECT IdeAnZdroje FROM AnZdroje WHERE nUzlu = 1 ORDER BY IdeAnZdroje"_s),
                  (QStringList{u"R1"_s, u"R2"_s}))
            << "a resource of the identifier in other capitals is the one of the earlier row";
    }
}

// A row naming a document's resource a second time is refused by the sheet: its row, its caption, the headers of the
// columns that name the document and the resource and the texts the row holds in them, never the item table's name
// or its key columns.
TEST_P(ExcelStockDocumentSheetsTest, ADocumentsResourceNamedAgainIsRefusedByTheSheetsHeadersAndValues)
{
    // The stored receipt provides the resource R1, and its items are what must remain after each
    // refused import.
    Import(DocumentBook(false, {Row(false, u"P1"_s, u"R1"_s)}));
    const QStringList kept = Items(kOwnNode);
    // The row number is the sheet's own: the header is row 1, so the second data row is '3'. The
    // quoted captions differ between the two sheets, which is why the full text is written out for
    // both.
    const struct
    {
        bool issue;
        const char* refusal;
    } cases[] = {
        {false,
         "Při zpracování řádku '3' listu 'QelEvidDoklPri' se vyskytla chyba: \n\nZáznam nebyl uložen, protože je "
         "nepovoleně duplicitní !\n\nV tabulce Příjemky již existuje záznam odpovídající podmínce: "
         "\"Ident.příjmu = P2, Ident.zdr. = R1\"."},
        {true, "Při zpracování řádku '3' listu 'QelEvidDoklVyd' se vyskytla chyba: \n\nZáznam nebyl uložen, protože je "
               "nepovoleně duplicitní !\n\nV tabulce Výdejky již existuje záznam odpovídající podmínce: "
               "\"Ident.výdeje = V1, Ident.zdr. = R1\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        // Both identifiers are new to the database. P1 would be refused as an existing document
        // before the repeated resource came into question.
        const QString document = c.issue ? u"V1"_s : u"P2"_s;
        // The two rows are the same: the first makes the document and its item, the second finds
        // that document and repeats its resource.
        const QString shown =
            Import(DocumentBook(c.issue, {Row(c.issue, document, u"R1"_s), Row(c.issue, document, u"R1"_s)}))
                .join(u'\n');
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.refusal))) << shown.toStdString();
        EXPECT_EQ(Items(kOwnNode), kept) << "the stopped run keeps nothing";
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExcelStockDocumentSheetsTest);

} // namespace ZYR_UNITY_ID
} // namespace
