/*
 * Checks the two sheets of resources, means and forces, by importing typed rows and reading the
 * stored resources back together with the names of what they refer to. Beyond the values, the
 * tests follow which units, functions, persons, stores, groups and other lookups a row finds,
 * makes or leaves alone. Means and forces share the table AnZdroje and are told apart by KodTypu.
 * The fixture stores one organisation, one unit and one catalogue means beforehand, so that
 * finding and making can both be tried.
 */
#include "framework/platform/tests/support/TestTools.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Node 1 holds "Alfa" with its root and the first-level unit "Vedení", and the catalogue means
// "Čerpadlo" counted in "ks"; node 3 starts empty. Resources are typed by hand.
class ExcelResourceSheetsTest : public ExcelRegisterSheetTest
{
protected:
    // The rows are inserted with fixed keys straight into the tables, so the starting state does
    // not depend on the import that the tests examine.
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        // The base SetUp may have skipped or failed without ending this function; the inserts
        // below need its database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The organisation goes in before the units, which refer to it by its key 10.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', 1, 'Alfa')"_s);
        // The root has no parent and uses its own identifier as its code; "Vedení" adds its order
        // 1 to the parent's code as ".00001". The sheets below name this unit by the hierarchical
        // code "1", and the root is not counted in it.
        Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, PorOrgStrukt, WbsOrgStrukt, "
             "NazOrgStrukt, JePobocka) VALUES (100, 'G-R-10', 1, 10, NULL, NULL, 'G-R-10', 'Struktura organizace', "
             "'N'), "
             "(101, 'G-U-101', 1, 10, 100, 1, 'G-R-10.00001', 'Vedení', 'N')"_s);
        InsertCatalogueMeans();
    }
    // The node's resources of means: identifier, name, trade name, means and its unit, batch
    // texts, purpose, store, organisation, unit, processor, group, the quantities in thousandths.
    QStringList Means(long node)
    {
        // The organisation is read twice, once from the resource and once through its unit, so a
        // unit of a different organisation would show. Left joins keep resources without
        // references. Quantities are scaled to integers to avoid differences in printed fractions:
        // 2,5 reads as 2500.
        return Rows(u"SELECT z.IdeAnZdroje, z.NazAnZdroje, z.ObchNazAnZdroje, p.NazProstr, m.IdeMJ, z.Podpol, "
                    "z.Partie, z.Sarze, c.IdeUcelUziti, s.NazSkladu, o.NazOrg, u.NazOrgStrukt, uo.NazOrg, "
                    "zo.NazOrg, g.IdeSkupiny, CAST(ROUND(z.MnoStav * 1000) AS INTEGER), "
                    "CAST(ROUND(z.MnoStavPoz * 1000) AS INTEGER), CAST(ROUND(z.MnoDod * 1000) AS INTEGER), "
                    "CAST(ROUND(z.MnoDodPoz * 1000) AS INTEGER), CAST(ROUND(z.MnoDodSml * 1000) AS INTEGER) "
                    "FROM AnZdroje z LEFT JOIN Prostr p ON p.nProstr = z.nProstr LEFT JOIN MJ m ON m.nMJ = p.nMJ "
                    "LEFT JOIN UcelUziti c ON c.nUcelUziti = z.nUcelUziti LEFT JOIN Sklady s ON s.nSkladu = z.nSkladu "
                    "LEFT JOIN Org o ON o.nOrg = z.nOrg LEFT JOIN OrgStrukt u ON u.nOrgStrukt = z.nOrgStrukt "
                    "LEFT JOIN Org uo ON uo.nOrg = u.nOrg LEFT JOIN Org zo ON zo.nOrg = z.nOrgZpr "
                    "LEFT JOIN Skupiny g ON g.nSkupiny = z.nSkupiny WHERE z.nUzlu = %1 AND z.KodTypu = 1 "
                    "ORDER BY z.IdeAnZdroje"_s.arg(node));
    }
    // The node's resources of forces: identifier, name, group and order, organisation, unit,
    // function and the unit it lies in, person with the person's organisation, flags, the
    // quantities in thousandths, workplace.
    QStringList Forces(long node)
    {
        // The function's unit and the person's organisation are read beside the resource's own, so
        // a function made in a wrong unit or a person put into a wrong organisation would be
        // visible. KodTypu 0 leaves out the resources of means.
        return Rows(u"SELECT z.IdeAnZdroje, z.NazAnZdroje, g.IdeSkupiny, z.PorSkupiny, o.NazOrg, u.NazOrgStrukt, "
                    "f.NazFunkce, fu.NazOrgStrukt, p.IdeOsoby, p.Prijmeni, p.Jmeno, po.NazOrg, z.JeVyk, z.JeRid, "
                    "CAST(ROUND(z.MnoDod * 1000) AS INTEGER), CAST(ROUND(z.MnoStav * 1000) AS INTEGER), "
                    "CAST(ROUND(z.MnoStavPoz * 1000) AS INTEGER), w.NazPracov FROM AnZdroje z "
                    "LEFT JOIN Skupiny g ON g.nSkupiny = z.nSkupiny LEFT JOIN Org o ON o.nOrg = z.nOrg "
                    "LEFT JOIN OrgStrukt u ON u.nOrgStrukt = z.nOrgStrukt LEFT JOIN Funkce f ON f.nFunkce = z.nFunkce "
                    "LEFT JOIN OrgStrukt fu ON fu.nOrgStrukt = f.nOrgStrukt LEFT JOIN Osoby p ON p.nOsoby = z.nOsoby "
                    "LEFT JOIN Org po ON po.nOrg = p.nOrg LEFT JOIN Pracov w ON w.nPracov = z.nPracov "
                    "WHERE z.nUzlu = %1 AND z.KodTypu = 0 ORDER BY z.IdeAnZdroje"_s.arg(node));
    }
    QString MeansBook(const QList<QStringList>& rows)
    {
        // The counter is raised before use, so several books in one test get different file names.
        // ForcesBook uses the same counter.
        return Book(u"zdroje%1.xlsx"_s.arg(++m_books), u"QelZdrojeProstr"_s, kMeansHeader, rows);
    }
    QString ForcesBook(const QList<QStringList>& rows)
    {
        return Book(u"sily%1.xlsx"_s.arg(++m_books), u"QelZdrojeSily"_s, kForcesHeader, rows);
    }
    // A forces row of the identifier with the cells given by their headers, the others empty.
    static QStringList ForcesRow(const QString& ident, const QMap<QString, QString>& cells)
    {
        QStringList row;
        // Walks the headings, not the map, so the cells come out in sheet order. A heading missing
        // from the map gives an empty cell, and a key that matches no heading is ignored without a
        // message, so the keys must be spelled exactly as below.
        for (const QString& header : kForcesHeader)
            row << (header == kForcesHeader.at(0) ? ident : cells.value(header));
        return row;
    }

    int m_books = 0;
    // Means rows are typed by position and need 21 cells in this order. The exported heading is
    // compared with this same list.
    static inline const QStringList kMeansHeader = {"Ident.zdr.",
                                                    "Nový ident.zdr.",
                                                    "Název zdroje",
                                                    "Obchodní název zdroje",
                                                    "Název prostředku",
                                                    "Podpol.",
                                                    "Partie",
                                                    "Šarže",
                                                    "Kód PKW",
                                                    "Název skladu",
                                                    "Mno akt.",
                                                    "Název organizace",
                                                    "Hierarchický kód",
                                                    "Název org.jedn.",
                                                    "Organizace zpracovatele",
                                                    "Ident. skupiny",
                                                    "Číslo smlouvy",
                                                    "Mno akt. pož.",
                                                    "Mno k dod.",
                                                    "Mno dod. pož.",
                                                    "Mno dod. sml."};
    // The 22 headings in the order of the column list of the forces sheet. ForcesRow fills its
    // cells by these texts, and the first one receives the identifier.
    static inline const QStringList kForcesHeader = {"Ident.zdr.",
                                                     "Nový ident.zdr.",
                                                     "Název zdroje",
                                                     "Ident. skupiny",
                                                     "Poř.",
                                                     "Název organizace",
                                                     "Hierarchický kód",
                                                     "Název org.jedn.",
                                                     "Název funkce",
                                                     "Ident.os.",
                                                     "Příjmení",
                                                     "Jméno",
                                                     "Je výk.",
                                                     "Je říd.",
                                                     "Mno k dod.",
                                                     "Mno dod. pož.",
                                                     "Mno dod. sml.",
                                                     "Mno akt.",
                                                     "Mno akt. pož.",
                                                     "Organizace zpracovatele",
                                                     "Název pracoviště",
                                                     "Číslo smlouvy"};
};

// Imports typed resources, exports them, imports the file into the empty node and exports again.
// The empty node has neither the organisations nor the units, functions and persons, so the second
// import has to make them all from the names in the file.
TEST_P(ExcelResourceSheetsTest, ResourcesExportThroughTheOfficeSuiteAndRecreateUnitsFunctionsAndPersons)
{
    // The exported books are read through the office suite, so without it this test has nothing to
    // compare.
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    // Z1 fills nearly every cell and names the known unit. Z2 fills few and names "Hever", which
    // the catalogue does not hold yet.
    Import(MeansBook({
        {"Z1",   "",  "Čerpadlo O'Brien", "Obchodní",    "Čerpadlo", "P1", "Pa",   "S7", "PKW1", "Sklad 1", "2,5",
         "Alfa", "1", "Vedení",           "Zpracovatel", "G1",       "",   "1,25", "3",  "0,5",  "4"},
        {"Z2", "", "Hever", "", "Hever", "", "", "", "", "", "7", "", "", "", "", "", "", "", "", "", ""},
    }));
    // S1 uses the stored unit "Vedení". S2 names an organisation, a unit and a function that do
    // not exist yet, so one row has to make all three, each resting on the one before.
    Import(ForcesBook({
        {"S1",   "",  "Hasiči", "G1", "2", "Alfa", "1",   "Vedení", "Velitel", "P9",    "Dvořák",
         "Petr", "A", "N",      "1",  "",  "",     "3,5", "2",      "",        "Dílna", ""},
        {"S2", "", "Noví", "", "", "Beta", "1", "Odbor", "Referent", "", "",
         "",   "", "A",    "", "", "",     "",  "",      "",         "", ""},
    }));
    // The quantities follow the order of the query, not of the sheet: the current 2,5 and its
    // requirement 1,25 come first as 2500 and 1250, then 3, 0,5 and 4 as 3000, 500 and 4000.
    const QStringList means = {
        u"Z1|Čerpadlo O'Brien|Obchodní|Čerpadlo|ks|P1|Pa|S7|PKW1|Sklad 1|Alfa|Vedení|Alfa|Zpracovatel|G1|2500|1250|"
        "3000|500|4000"_s,
        u"Z2|Hever|<NULL>|Hever|-|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|7000|<NULL>|"
        "<NULL>|<NULL>|<NULL>"_s};
    ASSERT_EQ(Means(kOwnNode), means) << "a means outside the catalogue is made with the unit \"-\"";
    // In S2 the empty flag cell is stored as "N", not as <NULL>. No person is made either,
    // although the organisation from which a person would be read is filled.
    const QStringList forces = {
        u"S1|Hasiči|G1|2|Alfa|Vedení|Velitel|Vedení|P9|Dvořák|Petr|Alfa|A|N|1000|3500|2000|Dílna"_s,
        u"S2|Noví|<NULL>|<NULL>|Beta|Odbor|Referent|Odbor|<NULL>|<NULL>|<NULL>|<NULL>|N|A|<NULL>|<NULL>|<NULL>|<NULL>"_s};
    ASSERT_EQ(Forces(kOwnNode), forces) << "the function lies in the unit the same row made";

    // With the catalogue, whose units the resources' means take.
    const QList<int> tables = {CExcelExchange::kTableMeansCatalogue, CExcelExchange::kTableMeansResources,
                               CExcelExchange::kTableForcesResources};
    // An empty list means that the export showed no message.
    EXPECT_EQ(ExportShown(tables, kOwnNode), QStringList()) << "every column is read without a warning";
    const QString file = ExportConverted(tables, kOwnNode, u"zdroje.xlsx"_s);
    const QList<QStringList> exportedMeans = SheetRows(file, u"QelZdrojeProstr"_s, 21);
    // The heading and two resources; fatal because rows 0 and 1 are taken next.
    ASSERT_EQ(exportedMeans.size(), 3);
    EXPECT_EQ(exportedMeans.at(0), kMeansHeader);
    // The four blanks before "Vedení" are part of the exported cell. The import has to drop them
    // again, since the empty node is expected to hold the plain name.
    EXPECT_EQ(exportedMeans.at(1).mid(0, 17),
              (QStringList{"Z1", "", "Čerpadlo O'Brien", "Obchodní", "Čerpadlo", "P1", "Pa", "S7", "PKW1", "Sklad 1",
                           "2,5", "Alfa", "1", "    Vedení", "Zpracovatel", "G1", ""}))
        << "ordered by the means name, the unit indented below the root as the resources show it";
    const QList<QStringList> exportedForces = SheetRows(file, u"QelZdrojeSily"_s, 22);
    ASSERT_EQ(exportedForces.size(), 3);
    EXPECT_EQ(exportedForces.at(0), kForcesHeader);
    // S2 comes before S1 because the export orders by the group first, and S2 has none.
    EXPECT_EQ(exportedForces.at(1).mid(0, 14),
              (QStringList{"S2", "", "Noví", "", "", "Beta", "1", "    Odbor", "Referent", "", "", "", "", "A"}))
        << "a resource without a group first";

    // The next import goes to the empty node; the expected lists built for node 1 are used again
    // for it unchanged.
    SetOwnNode(kEmptyNode);
    Import(file);
    EXPECT_EQ(Means(kEmptyNode), means);
    EXPECT_EQ(Forces(kEmptyNode), forces);
    const QString again = ExportConverted(tables, kEmptyNode, u"znovu.xlsx"_s);
    // The second export must repeat the first in all 21 columns, including the contract number,
    // which the query does not read.
    EXPECT_EQ(SheetRows(again, u"QelZdrojeProstr"_s, 21), exportedMeans);
    EXPECT_EQ(SheetRows(again, u"QelZdrojeSily"_s, 22), exportedForces);
}

// Imports a book with one incomplete row and one good row per case. The refused row must show its
// message and leave no resource, function or person behind.
TEST_P(ExcelResourceSheetsTest, ForcesRowsNamingAnIncompleteUnitFunctionOrPersonFailAlone)
{
    // The person cases fill one more cell each time, so they reach the checks for the
    // organisation, the identifier and the surname one after another.
    const struct
    {
        const char* what;
        QMap<QString, QString> cells;
        // Held as UTF-8 bytes and turned into a QString where it is compared.
        const char* message;
    } cases[] = {
        {"a unit without its organisation",
         {{"Hierarchický kód", "1"}, {"Název org.jedn.", "Vedení"}},
         "Byl vyplněn název organizační jednotky.\nNení ale vyplněn název organizace."},
        {"a unit without its code",
         {{"Název organizace", "Alfa"}, {"Název org.jedn.", "Vedení"}},
         "Byl vyplněn název organizační jednotky.\nNení ale vyplněn hierarchický kód."},
        {"a function without its unit",
         {{"Název organizace", "Alfa"}, {"Název funkce", "Velitel"}},
         "Byl vyplněn název funkce.\nNení ale vyplněn název organizační jednotky."},
        {"a first name alone, without the organisation",
         {{"Jméno", "Petr"}},
         "Při vkládání osoby musí být vyplněn název organizace !"},
        {"a first name alone in an organisation",
         {{"Název organizace", "Alfa"}, {"Jméno", "Petr"}},
         "Při vkládání osoby musí být vyplněn identifikátor osoby !"},
        {"a person without the surname",
         {{"Název organizace", "Alfa"}, {"Ident.os.", "P9"}, {"Jméno", "Petr"}},
         "Při vkládání osoby musí být vyplněno příjmení osoby !"},
        {"a quantity that is no number", {{"Mno akt.", "12,5x"}}, "Hodnota '12,5x' ve sloupci 'Mno akt.' není číslo !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Renewed for each case, because each of these imports refuses a row.
        Product().m_messages.m_answers = {true};
        // The refused row goes first, so the stored "OK" proves that the import went on after it.
        const QString shown =
            Import(ForcesBook({ForcesRow(u"BAD"_s, c.cells), ForcesRow(u"OK"_s, {{"Název zdroje", "Dobrý"}})}))
                .join(u'\n');
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.message))) << shown.toStdString();
        // The good row fills just its name: both flags become "N" and the other fields stay
        // <NULL>.
        EXPECT_EQ(Forces(kOwnNode), QStringList{u"OK|Dobrý|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|"
                                                "<NULL>|<NULL>|N|N|<NULL>|<NULL>|<NULL>|<NULL>"_s})
            << "the refused row stores nothing, the next row is stored";
        // The function and person tables are counted on their own, since the list of resources
        // would not show a function or person that no resource refers to.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Funkce WHERE nUzlu = 1"_s), QStringList{u"0"_s});
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby WHERE nUzlu = 1"_s), QStringList{u"0"_s});
        // Empties the resources so that the list of the next case holds nothing from this one.
        Exec(u"DELETE FROM AnZdroje"_s);
    }
}

// Two imports change the resource stored first. The sheet may leave out the purpose, store, group
// and means without losing them, while a filled cell puts another one in their place.
TEST_P(ExcelResourceSheetsTest, AResourceRowRenumbersAndKeepsWhatItsEmptyCellsDoNotName)
{
    // Stores Z1 with a purpose, a store and a group, which the first case must keep although its
    // cells for them are empty.
    Import(MeansBook({{"Z1", "", "Čerpadlo", "", "Čerpadlo", "", "", "", "PKW1", "Sklad 1", "1",
                       "",   "", "",         "", "G1",       "", "", "", "",     ""}}));
    // The cases depend on their order: the second looks for "Z1" and leaves it as "Z5", so nothing
    // after it could find the old identifier.
    const struct
    {
        const char* what;
        QStringList row;
        QString stored;
    } cases[] = {
        {"empty purpose, store and group keep them; the quantity is replaced",
         {"Z1", "", "Čerpadlo", "", "", "", "", "", "", "", "2", "", "", "", "", "", "", "", "", "", ""},
         u"Z1|Čerpadlo|<NULL>|Čerpadlo|ks|<NULL>|<NULL>|<NULL>|PKW1|Sklad 1|<NULL>|<NULL>|<NULL>|<NULL>|G1|2000|<NULL>|"
         "<NULL>|<NULL>|<NULL>"_s},
        {"filled ones name others, the new identifier renumbers",
         {"Z1", "Z5", "Čerpadlo", "", "", "", "", "", "PKW2", "Sklad 2", "2", "", "", "", "", "G2", "", "", "", "", ""},
         u"Z5|Čerpadlo|<NULL>|Čerpadlo|ks|<NULL>|<NULL>|<NULL>|PKW2|Sklad 2|<NULL>|<NULL>|<NULL>|<NULL>|G2|2000|"
         "<NULL>|<NULL>|<NULL>|<NULL>"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Import(MeansBook({c.row}));
        // A list of one resource shows that the row was changed in place; had the new identifier
        // added a resource, Z1 would still be listed beside Z5.
        EXPECT_EQ(Means(kOwnNode), QStringList{c.stored});
    }
    // "G1" is still in the table after the resource moved to "G2": a change of group makes or
    // finds the new one and does not remove the old.
    EXPECT_EQ(Rows(u"SELECT IdeSkupiny FROM Skupiny WHERE nUzlu = 1 ORDER BY IdeSkupiny"_s),
              (QStringList{u"G1"_s, u"G2"_s}))
        << "a group is found or made by its identifier";
}

TEST_P(ExcelResourceSheetsTest, LaterRowsOfASheetFindWhatItsEarlierRowsStoredOrAdded)
{
    // Identifiers, the catalogue, the stores, the purposes, the groups, the contracts, the
    // functions, the persons and the workplaces compare without case; a failed row adds nothing.
    Product().m_messages.m_answers = {true};
    // The second row finds the first despite its small "z1". The third renames it to Z2 and takes
    // the means stored by the fixture, and the fourth finds it as Z2. The fifth is refused because
    // it names a unit without an organisation. The sixth uses the same means name in other
    // capitals.
    Import(MeansBook({
        {"Z1", "", "První", "", "Nový", "",    "", "", "PKW9", "Sklad A", "1",
         "",   "", "",      "", "G7",   "SM1", "", "", "",     ""},
        {"z1", "", "Druhý", "", "NOVÝ", "",    "", "", "pkw9", "SKLAD A", "2",
         "",   "", "",      "", "g7",   "sm1", "", "", "",     ""},
        {"Z1", "Z2", "Třetí", "", "čerpadlo", "", "", "", "", "", "3", "", "", "", "", "", "", "", "", "", ""},
        {"Z2", "", "Čtvrtý", "", "", "", "", "", "", "", "4", "", "", "", "", "", "", "", "", "", ""},
        {"Z3", "", "Chybný", "", "Ztracený", "", "", "", "", "", "", "", "", "Vedení", "", "", "", "", "", "", ""},
        {"Z4", "", "Pátý", "", "ztracený", "", "", "", "", "sklad a", "", "", "", "", "", "", "", "", "", "", ""},
    }));
    // Z2 has the name and quantity of the fourth row, the means of the third, and the purpose,
    // store and group of the first, since later empty cells kept them. Z3 is missing. The means of
    // Z4 is spelled "ztracený" as in its own row, which shows that the refused row left no
    // "Ztracený" to be found.
    EXPECT_EQ(
        Means(kOwnNode),
        (QStringList{u"Z2|Čtvrtý|<NULL>|Čerpadlo|ks|<NULL>|<NULL>|<NULL>|PKW9|Sklad A|<NULL>|<NULL>|<NULL>|<NULL>|"
                     "G7|4000|<NULL>|<NULL>|<NULL>|<NULL>"_s,
                     u"Z4|Pátý|<NULL>|ztracený|-|<NULL>|<NULL>|<NULL>|<NULL>|Sklad A|<NULL>|<NULL>|<NULL>|"
                     "<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s}))
        << "the renamed resource is found by its new identifier; an identifier is written as the row has it";
    // A force of the unit "Vedení" of "Alfa" with its function, person "P1" and workplace.
    const auto force = [](const char* ident, const char* name, const char* group, const char* function,
                          const char* workplace) {
        return ForcesRow(QString::fromUtf8(ident), {{"Název zdroje", name},
                                                    {"Ident. skupiny", group},
                                                    {"Název organizace", "Alfa"},
                                                    {"Hierarchický kód", "1"},
                                                    {"Název org.jedn.", "Vedení"},
                                                    {"Název funkce", function},
                                                    {"Ident.os.", "P1"},
                                                    {"Příjmení", "Dvořák"},
                                                    {"Název pracoviště", workplace}});
    };
    // The first two rows are one resource under "S1" and "s1", the third is another. All three
    // name the same group, function, person and workplace, with differing capitals in some of
    // them.
    Import(
        ForcesBook({force("S1", "Hasiči", "G1", "Velitel", "Dílna"), force("s1", "Hasiči 2", "g1", "VELITEL", "DÍLNA"),
                    force("S2", "Záloha", "G1", "velitel", "dílna")}));
    // The resource takes its identifier from the later row, "s1", while the group, function and
    // workplace keep the spelling that first made them. "s1" is expected before "S2", so the order
    // of the query has to ignore capitals as well.
    EXPECT_EQ(Forces(kOwnNode),
              (QStringList{u"s1|Hasiči 2|G1|<NULL>|Alfa|Vedení|Velitel|Vedení|P1|Dvořák|<NULL>|Alfa|N|N|<NULL>|<NULL>|"
                           "<NULL>|Dílna"_s,
                           u"S2|Záloha|G1|<NULL>|Alfa|Vedení|Velitel|Vedení|P1|Dvořák|<NULL>|Alfa|N|N|<NULL>|<NULL>|"
                           "<NULL>|Dílna"_s}));
    // Each entry gives a table, its naming column and the names expected in node 1 after both
    // imports, so the groups contain "G7" from the means and "G1" from the forces.
    const struct
    {
        const char* table;
        const char* names;
        QStringList stored;
    } added[] = {
        {"Prostr", "NazProstr", {u"Nový"_s, u"ztracený"_s, u"Čerpadlo"_s}},
        {"Sklady", "NazSkladu", {u"Sklad A"_s}},
        {"UcelUziti", "IdeUcelUziti", {u"PKW9"_s}},
        {"Skupiny", "IdeSkupiny", {u"G1"_s, u"G7"_s}},
        {"Smlouvy", "IdeSmlouvy", {u"SM1"_s}},
        {"Funkce", "NazFunkce", {u"Velitel"_s}},
        {"Osoby", "IdeOsoby", {u"P1"_s}},
        {"Pracov", "NazPracov", {u"Dílna"_s}},
    };
    for (const auto& table : added) {
        SCOPED_TRACE(table.table);
        // Table and column names cannot be bound as values in SQL, so they are put into the query
        // text; they come from the fixed list above.
        QStringList stored = Rows(
            u"SELECT %1 FROM %2 WHERE nUzlu = 1"_s.arg(QLatin1StringView(table.names), QLatin1StringView(table.table)));
        // Sorted here, not by the database, so the result does not depend on its collation.
        // QString compares by character code, which puts "Č" after "z" and explains the order
        // "Nový", "ztracený", "Čerpadlo" above.
        stored.sort();
        // Comparing whole lists also catches duplicates: a second "SKLAD A" or "VELITEL" would
        // make the list longer.
        EXPECT_EQ(stored, table.stored) << "one row of a name, whatever its capitals";
    }
}

// Supplies the database parameters with which the TEST_P bodies above are run.
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelResourceSheetsTest);

} // namespace ZYR_UNITY_ID
} // namespace
