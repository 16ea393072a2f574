/*
 * Runs the four site sheets through export and import against a seeded database. The fixture fills
 * node 1 with linked rows and node 2 with rows that must stay out of node 1's exports. The tests
 * export node 1, switch the own node to the empty one, import the file there and compare the
 * stored rows, read by plain SQL, with expected text. Further imports of small hand-made sheets
 * check renaming and what absent or empty columns do.
 */
#include "framework/platform/tests/support/TestTools.h"
#include "mapengine/objects/MapDataTypes.h"
#include "product/core/QelContactKinds.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two buildings of one code in node 1, one with its owner, address, municipality and map object;
// a workplace in each, one workplace's contact beside an organisation's; substances; and a
// building, a workplace and a contact of node 2.
class ExcelSitesSheetsTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it is
        // checked here before any insert runs.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Rows go in after the rows whose keys they hold: municipality 70 before address 20, and
        // both owner 10 and address 20 before building 80.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (10, 'G-O-10', 1, 'Alfa', 'A1')"_s);
        Exec(u"INSERT INTO Orp (nOrp, gOrp, nUzlu, NazOrp) VALUES (70, 'G-R-70', 1, 'Kolín')"_s);
        Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice, Misto, PSC, nOrp) VALUES "
             "(20, 'G-A-20', 1, 'Polní 3', 'Kolín', '28002', 70)"_s);
        Exec(u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, IdeShp) VALUES "
             "(40, 'G-S-40', 1, 0, 'Areál skladu', 'S1')"_s);
        // The doubled apostrophe is SQL escaping; the stored name is U O'Hary, which makes the
        // later name lookups deal with a quote inside the text.
        Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, IdeBudovy, PopisBudovy, nOrgMaj, nAdresy, "
             "KapStrav, KapUbyt, KapZdrav, MnoOsobDalsi, nShp) VALUES "
             "(80, 'G-B-80', 1, 'Sklad', 'B1', 'Hala', 10, 20, '10', '5', '2', '3', 40), "
             "(81, 'G-B-81', 1, 'U O''Hary', 'B1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
             "(82, 'G-B-82', 2, 'Cizí budova', 'B1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"_s);
        Exec(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov, IdePracov, CharPracov, PoznPracov, "
             "JeKrizRiz, JeObnova, nBudovy) VALUES "
             "(90, 'G-W-90', 1, 'Dispečink', 'W1', 'stálé', 'noční', 'A', 'a', 80), "
             "(91, 'G-W-91', 1, 'O''Hara', 'W1', NULL, NULL, NULL, NULL, 81), "
             "(92, 'G-W-92', 2, 'Cizí pracoviště', 'W1', NULL, NULL, NULL, NULL, 82)"_s);
        m_strPhone = KindName(QelContactKind::kTelefon);
        const long phone = TypeKey(QString::fromUtf16(QelContactKind::kTelefon));
        // The single arg call replaces all three %1 markers, so the contacts share the telephone
        // kind. Contact 1 belongs to workplace 90, contact 2 to organisation 10 and contact 3 to a
        // workplace of node 2; only the first belongs on node 1's workplace contacts sheet.
        Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nPracov, nTypuSpoje, KodSpoje, PopisSpoje, PorCisSpoje, "
             "JeHlavni, JeKrizovy, JeMultiSms) VALUES "
             "(1, 'G-SP-1', 1, NULL, 90, %1, '222333444', 'Linka', 0, 'N', 'A', 'N'), "
             "(2, 'G-SP-2', 1, 10, NULL, %1, '222111222', NULL, NULL, 'N', 'N', 'N'), "
             "(3, 'G-SP-3', 2, NULL, 92, %1, '544000000', NULL, NULL, 'N', 'N', 'N')"_s.arg(phone));
        // Chlor has no values after its UN code, so the round trip also covers NULL fields.
        Exec(u"INSERT INTO NebLatky (nNebLatky, gNebLatky, nUzlu, NazNebLatky, KodUN, IdeNebez, IdeTridy, NazTridy) "
             "VALUES (95, 'G-N-95', 1, 'Amoniak', '1005', '268', '2', 'Plyny'), "
             "(96, 'G-N-96', 1, 'Chlor', '1017', NULL, NULL, NULL), "
             "(97, 'G-N-97', 2, 'Cizí látka', '9999', NULL, NULL, NULL)"_s);
    }
    // The node's buildings: name, code, description, owner, address, its municipality, the four
    // numbers, map object and its kind.
    QStringList Buildings(long node)
    {
        // The outer joins keep a building that has no owner, address or map object; its missing
        // values show as <NULL> in the row text. Neither keys nor the node are selected, so rows
        // of different nodes can be compared.
        return Rows(u"SELECT b.NazBudovy, b.IdeBudovy, b.PopisBudovy, o.NazOrg, a.Ulice, a.Misto, a.PSC, r.NazOrp, "
                    "b.KapStrav, b.KapUbyt, b.KapZdrav, b.MnoOsobDalsi, s.NazShp, s.KodMapObj FROM Budovy b "
                    "LEFT JOIN Org o ON o.nOrg = b.nOrgMaj LEFT JOIN Adresy a ON a.nAdresy = b.nAdresy "
                    "LEFT JOIN Orp r ON r.nOrp = a.nOrp LEFT JOIN Shp s ON s.nShp = b.nShp "
                    "WHERE b.nUzlu = %1 ORDER BY b.NazBudovy"_s.arg(node));
    }
    // Gives a row per workplace, sorted by name, with its building's name or <NULL> at the end.
    QStringList Workplaces(long node)
    {
        return Rows(u"SELECT w.NazPracov, w.IdePracov, w.CharPracov, w.PoznPracov, w.JeKrizRiz, w.JeObnova, "
                    "b.NazBudovy FROM Pracov w LEFT JOIN Budovy b ON b.nBudovy = w.nBudovy "
                    "WHERE w.nUzlu = %1 ORDER BY w.NazPracov"_s.arg(node));
    }
    QStringList Substances(long node)
    {
        return Rows(u"SELECT NazNebLatky, KodUN, IdeNebez, IdeTridy, NazTridy FROM NebLatky WHERE nUzlu = %1 "
                    "ORDER BY NazNebLatky"_s.arg(node));
    }
    // The sheet's red headers in the converted workbook.
    QList<int> RedHeadersOf(const QString& file, const QString& sheetName, int columns)
    {
        CZyrWorkbook book;
        // An EXPECT is used because the function returns a value, which the fatal ASSERT macros do
        // not allow. A missing sheet gives an empty list, so the caller's comparison fails without
        // a null pointer being followed.
        EXPECT_TRUE(CZyrWorkbookXlsx::Read(file, book));
        const CZyrWorksheet* sheet = SheetOf(book, sheetName);
        return sheet ? RedHeaders(*sheet, columns) : QList<int>();
    }
    // The kind expected on map objects that the import makes, derived from data type 1, the same
    // number the buildings sheet passes to UseMapObject.
    static QString PointKind() { return QString::number(DataTypeToMapObjKind(1)); }

    // The tests pick headings by index, for example 0 for the name, 1 for the new name, 5 for the
    // street and 9 for Kap.strav., so the order here must follow the sheet's column table.
    static inline const QStringList kBuildingsHeader = {"Název budovy (areálu)",
                                                        "Nový název budovy",
                                                        "Ident. budovy",
                                                        "Popis budovy",
                                                        "Název organizace vlastníka",
                                                        "Ulice",
                                                        "Obec",
                                                        "PSČ",
                                                        "Obec s r.p.",
                                                        "Kap.strav.",
                                                        "Kap.ubyt.",
                                                        "Kap.zdrav.",
                                                        "Počet dalš. osob",
                                                        "Název mapového objektu"};
    static inline const QStringList kWorkplacesHeader = {
        "Název pracoviště",      "Nový název pracoviště", "Ident. pracoviště", "Charakteristika pracoviště",
        "Poznámka k pracovišti", "Pro kriz.řízení ?",     "Pro obnovu ?",      "Název budovy (areálu)"};
    static inline const QStringList kSubstancesHeader = {
        "Název nebezpečné látky", "Nový název nebezpečné látky", "UN-kód", "Kemler", "Třída", "Název třídy"};
    QString m_strPhone;
};

TEST_P(ExcelSitesSheetsTest, TheNodesBuildingsExportAndImportIntoAnEmptyNodeWithOwnersAddressesAndMapObjects)
{
    // The file is exported through the office suite's converter, so its presence is checked before
    // any work starts.
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    const QString file = ExportConverted(CExcelExchange::kTableBuildings, kOwnNode, u"budovy.xlsx"_s);
    const QList<QStringList> expected = {
        kBuildingsHeader,
        {"Sklad", "", "B1", "Hala", "Alfa", "Polní 3", "Kolín", "28002", "Kolín", "10", "5", "2", "3", "Areál skladu"},
        {"U O'Hary", "", "B1", "", "", "", "", "", "", "", "", "", "", ""},
    };
    // The NULL fields of U O'Hary come out as empty cells, and the building of node 2 does not
    // appear.
    EXPECT_EQ(SheetRows(file, u"QelBudovy"_s, 14), expected) << "the node's buildings only, the new name empty";
    // Headers are counted from 1, so this is the mandatory building name.
    EXPECT_EQ(RedHeadersOf(file, u"QelBudovy"_s, 14), QList<int>{1});

    SetOwnNode(kEmptyNode);
    Import(file);
    // The map object's kind is the point kind here, while the seeded object in node 1 has 0: this
    // object was made by the import. Cells that were empty in the file are stored as NULL, not as
    // empty text.
    const QStringList stored = {
        u"Sklad|B1|Hala|Alfa|Polní 3|Kolín|28002|Kolín|10|5|2|3|Areál skladu|%1"_s.arg(PointKind()),
        u"U O'Hary|B1|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s};
    EXPECT_EQ(Buildings(kEmptyNode), stored)
        << "both of one code, the owner, the municipality and a point object made in the node";
    Import(file);
    // The query lists every building of the node, so a duplicate made by the second import would
    // show as an extra row.
    EXPECT_EQ(Buildings(kEmptyNode), stored) << "a second import finds every building, the apostrophe's too";
    // Exporting the filled node must give the same cells as node 1 did, which closes the round
    // trip.
    EXPECT_EQ(
        SheetRows(ExportConverted(CExcelExchange::kTableBuildings, kEmptyNode, u"budovy3.xlsx"_s), u"QelBudovy"_s, 14),
        expected);
}

TEST_P(ExcelSitesSheetsTest, BuildingRenameAbsentAndEmptyColumnsChangeOnlyWhatTheyName)
{
    // Each case imports one row with only the listed headings. A column left out keeps its stored
    // value, while an empty cell under a present heading clears it: in the last case the
    // description and Kap.strav. turn to NULL and Kap.ubyt. stays 5.
    const SSheetEdit cases[] = {
        {"the new name renames the found building",
         {kBuildingsHeader[0], kBuildingsHeader[1]},
         {"Sklad", "Nový sklad"},
         u"Nový sklad|B1|Hala|Alfa|Polní 3|Kolín|28002|Kolín|10|5|2|3|Areál skladu|0"_s},
        {"a sheet without the municipality leaves it; the street changes",
         {kBuildingsHeader[0], kBuildingsHeader[5]},
         {"Sklad", "Lesní 1"},
         u"Sklad|B1|Hala|Alfa|Lesní 1|Kolín|28002|Kolín|10|5|2|3|Areál skladu|0"_s},
        {"empty cells of present columns empty their fields",
         {kBuildingsHeader[0], kBuildingsHeader[3], kBuildingsHeader[9]},
         {"Sklad", "", ""},
         u"Sklad|B1|<NULL>|Alfa|Polní 3|Kolín|28002|Kolín|<NULL>|5|2|3|Areál skladu|0"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the previous case changed, so that each one starts from the same building.
        // The row is addressed by its key because the first case leaves it named Nový sklad, and
        // the next import could not find Sklad.
        Exec(u"UPDATE Budovy SET NazBudovy = 'Sklad', PopisBudovy = 'Hala', KapStrav = '10' WHERE nBudovy = 80"_s);
        Exec(u"UPDATE Adresy SET Ulice = 'Polní 3' WHERE nAdresy = 20"_s);
        Import(Book(u"zmena.xlsx"_s, u"QelBudovy"_s, c.header, {c.row}));
        // Rows are sorted by name, and both Sklad and Nový sklad come before U O'Hary, so the
        // edited building is first. An empty result gives an empty string here and the comparison
        // fails.
        EXPECT_EQ(Buildings(kOwnNode).value(0), c.stored);
        // The two are buildings 80 and 81; a third would mean the import had added a building
        // instead of changing the found one.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Budovy WHERE nUzlu = 1"_s), QStringList{u"2"_s}) << "none is added";
    }
}

// The marks are A and a in the seeded row and must come back in the same case, so they are treated
// as text and not turned into a flag.
TEST_P(ExcelSitesSheetsTest, WorkplacesKeepTheirMarksAsTypedAndMakeTheBuildingsTheyName)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    const QString file = ExportConverted(CExcelExchange::kTableWorkplaces, kOwnNode, u"pracoviste.xlsx"_s);
    const QList<QStringList> expected = {
        kWorkplacesHeader,
        {"Dispečink", "", "W1", "stálé", "noční", "A", "a", "Sklad"},
        {"O'Hara", "", "W1", "", "", "", "", "U O'Hary"},
    };
    EXPECT_EQ(SheetRows(file, u"QelPracov"_s, 8), expected);
    EXPECT_EQ(RedHeadersOf(file, u"QelPracov"_s, 8), QList<int>{1});

    SetOwnNode(kEmptyNode);
    Import(file);
    const QStringList stored = {u"Dispečink|W1|stálé|noční|A|a|Sklad"_s,
                                u"O'Hara|W1|<NULL>|<NULL>|<NULL>|<NULL>|U O'Hary"_s};
    EXPECT_EQ(Workplaces(kEmptyNode), stored) << "both of one code; the lower-case mark stays";
    // Only the workplaces sheet was imported, so these buildings can come only from its building
    // name column.
    EXPECT_EQ(Rows(u"SELECT NazBudovy FROM Budovy WHERE nUzlu = 3 ORDER BY NazBudovy"_s),
              (QStringList{u"Sklad"_s, u"U O'Hary"_s}))
        << "the buildings the node lacked are made with their names";
    // The sheet has no building column, so the renamed workplace must keep U O'Hary. The mark x
    // shows that other text than the seeded letters is accepted.
    Import(Book(u"zmena.xlsx"_s, u"QelPracov"_s, {kWorkplacesHeader[0], kWorkplacesHeader[1], kWorkplacesHeader[5]},
                {{"O'Hara", "Velín", "x"}}));
    EXPECT_EQ(Workplaces(kEmptyNode),
              (QStringList{u"Dispečink|W1|stálé|noční|A|a|Sklad"_s, u"Velín|W1|<NULL>|<NULL>|x|<NULL>|U O'Hary"_s}))
        << "renamed, the mark as typed, the building kept";
}

TEST_P(ExcelSitesSheetsTest, OnlyWorkplaceContactsExportAndImportIntoAnEmptyNodeWithTheirWorkplaces)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    const QString file = ExportConverted(CExcelExchange::kTableWorkplaceContacts, kOwnNode, u"wspoje.xlsx"_s);
    const QList<QStringList> expected = {
        {"Název pracoviště", "Spojení", "Nové spojení", "Typ spojení", "Název/pozn.", "Poř.", "Krizové?",
         "Dlouhá SMS ?"},
        {"Dispečink", "222333444", "", m_strPhone, "Linka", "0", "A", "N"},
    };
    EXPECT_EQ(SheetRows(file, u"QelPracovSpoje"_s, 8), expected) << "no organisation's contact, no other node's";
    // Counted from 1, these are the workplace name, the contact text and the contact kind.
    EXPECT_EQ(RedHeadersOf(file, u"QelPracovSpoje"_s, 8), (QList<int>{1, 2, 4}));

    SetOwnNode(kEmptyNode);
    // The second import of the same file must find what the first one made; the query below would
    // return two rows if the contact were added again.
    Import(file);
    Import(file);
    EXPECT_EQ(Rows(u"SELECT w.NazPracov, s.KodSpoje, s.PopisSpoje, s.PorCisSpoje, s.JeKrizovy FROM Spoje s "
                   "JOIN Pracov w ON w.nPracov = s.nPracov WHERE s.nUzlu = 3"_s),
              QStringList{u"Dispečink|222333444|Linka|0|A"_s})
        << "the workplace is made once with its contact, and found the second time";
    // The export from the filled node must match node 1's, including the Dlouhá SMS flag that the
    // query above leaves out.
    EXPECT_EQ(SheetRows(ExportConverted(CExcelExchange::kTableWorkplaceContacts, kEmptyNode, u"wspoje3.xlsx"_s),
                        u"QelPracovSpoje"_s, 8),
              expected);
}

TEST_P(ExcelSitesSheetsTest, SubstancesExportImportAndRenameByTheNewName)
{
    // This export is read without conversion, so the test does not need the office suite.
    const QString file = Export({CExcelExchange::kTableHazardousSubstances}, kOwnNode);
    const QList<QStringList> expected = {
        kSubstancesHeader,
        {"Amoniak", "", "1005", "268", "2", "Plyny"},
        {"Chlor", "", "1017", "", "", ""},
    };
    EXPECT_EQ(SheetRows(file, u"QelNebLatky"_s, 6), expected);
    SetOwnNode(kEmptyNode);
    Import(file);
    // The comparison covers Chlor's missing values too: they must arrive as NULL, as in node 1.
    EXPECT_EQ(Substances(kEmptyNode), Substances(kOwnNode));

    SetOwnNode(kOwnNode);
    // Renames Chlor and sets its Kemler number to 266 in one row. The UN code has no column in
    // this sheet, so 1017 must stay.
    Import(Book(u"zmena.xlsx"_s, u"QelNebLatky"_s, {kSubstancesHeader[0], kSubstancesHeader[1], kSubstancesHeader[3]},
                {{"Chlor", "Chlór", "266"}}));
    EXPECT_EQ(Substances(kOwnNode), (QStringList{u"Amoniak|1005|268|2|Plyny"_s, u"Chlór|1017|266|<NULL>|<NULL>"_s}));
    // Row 0 is the heading and row 1 Amoniak, so index 2 is the renamed substance.
    EXPECT_EQ(SheetRows(Export({CExcelExchange::kTableHazardousSubstances}, kOwnNode), u"QelNebLatky"_s, 6).value(2),
              (QStringList{u"Chlór"_s, QString(), u"1017"_s, u"266"_s, QString(), QString()}))
        << "the renamed substance exports with an empty new name";
}

// The TEST_P bodies above run only for the parameters instantiated here.
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelSitesSheetsTest);

} // namespace ZYR_UNITY_ID
} // namespace
