/*
 * Runs imports and exports of the unit, function and person-in-function sheets against a database
 * and checks both the tables and the messages shown. The fixture adds rows with fixed keys and
 * outlines to those of its base, so an expectation can name exact numbers. A test builds or
 * exports a workbook, imports it into the node chosen by SetOwnNode and reads the outcome through
 * joined queries, whose rows come back as texts parted by '|' with '<NULL>' for a null. A refused
 * row asks whether to go on, so the answers are queued in m_messages.m_answers before the import.
 * Cases looped over within one test share its database, and later ones can build on earlier ones.
 */
#include "framework/platform/tests/support/TestTools.h"
#include "product/core/QelContactKinds.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Node 1 holds the structure of "Alfa" (two first-level units, one with a unit below it), the
// functions of its units and two persons in them; "U O'Briena" has no structure. Node 2 holds a
// structure of its own. Beside them one row of every other register sheet.
class ExcelStructureSheetsTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        // The base comes first: it prepares the database that the inserts below write to.
        ExcelRegisterSheetTest::SetUp();
        // A skip or a fatal failure in the base only returns from the base's SetUp. Without this
        // check the inserts would still run against a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The apostrophe in 'U O''Briena' is doubled for SQL and stored once. The name takes an
        // apostrophe through the look-ups by organisation name.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (10, 'G-O-10', 1, 'Alfa', 'A1'), "
             "(11, 'G-O-11', 1, 'U O''Briena', 'A2'), (12, 'G-O-12', 2, 'Cizí', 'C1')"_s);
        Exec(
            u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, IdeBudovy) VALUES (80, 'G-B-80', 1, 'Sídlo', 'B1')"_s);
        Exec(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov, IdePracov, JeKrizRiz, JeObnova, nBudovy) VALUES "
             "(90, 'G-W-90', 1, 'Sekretariát', 'W1', 'A', 'N', 80)"_s);
        // A root's outline is its own gOrgStrukt, and a unit's is its parent's outline, a dot and
        // its PorOrgStrukt in five digits. Unit 102 with order 1 under 'G-R-10.00001' thus gets
        // 'G-R-10.00001.00001', which the sheet shows as '1.1'. Keep both columns in step when
        // adding a unit, unless the disagreement is what a test is about.
        Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, PorOrgStrukt, WbsOrgStrukt, "
             "NazOrgStrukt, IdeOrgStrukt, nPracov, PocetPrac, JePobocka) VALUES "
             "(100, 'G-R-10', 1, 10, NULL, NULL, 'G-R-10', 'Struktura organizace', NULL, NULL, NULL, 'N'), "
             "(101, 'G-U-101', 1, 10, 100, 1, 'G-R-10.00001', 'Vedení', 'V', 90, 3, 'N'), "
             "(102, 'G-U-102', 1, 10, 101, 1, 'G-R-10.00001.00001', 'Kancelář', NULL, NULL, NULL, 'N'), "
             "(103, 'G-U-103', 1, 10, 100, 2, 'G-R-10.00002', 'Sklad O''Hary', NULL, NULL, NULL, 'A'), "
             "(110, 'G-R-12', 2, 12, NULL, NULL, 'G-R-12', 'Struktura organizace', NULL, NULL, NULL, 'N'), "
             "(111, 'G-U-111', 2, 12, 110, 1, 'G-R-12.00001', 'Cizí odbor', NULL, NULL, NULL, 'N')"_s);
        // 'Skladník' (202) has no person in it, so it must show on the sheet of functions and be
        // absent from that of persons in functions.
        Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce, PorFunkce) VALUES "
             "(200, 'G-F-200', 1, 101, 'Ředitel', 1), (201, 'G-F-201', 1, 102, 'Asistent', 1), "
             "(202, 'G-F-202', 1, 103, 'Skladník', 2), (210, 'G-F-210', 2, 111, 'Cizí funkce', 1)"_s);
        // The identifier 'P1' is given in both nodes on purpose: a look-up that left out the node
        // could find the wrong person.
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Prijmeni, Jmeno, JeStatutar) VALUES "
             "(60, 'G-P-60', 1, 10, 'P1', 'Novák', 'Jan', 'A'), (61, 'G-P-61', 1, 10, 'P2', 'O''Neill', 'Eva', 'N'), "
             "(62, 'G-P-62', 2, 12, 'P1', 'Cizí', NULL, 'N')"_s);
        // Person 60 already has a main function here. The test of later rows relies on it when it
        // gives P1 a second one and expects a refusal.
        Exec(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce, JeHlavni) VALUES "
             "(300, 'G-OF-300', 1, 60, 200, 'A'), (301, 'G-OF-301', 1, 61, 201, 'N'), "
             "(302, 'G-OF-302', 2, 62, 210, 'A')"_s);
        // The key of the contact type is looked up rather than written as a number, as this
        // fixture does not insert the type itself.
        const long phone = TypeKey(QString::fromUtf16(QelContactKind::kTelefon));
        // Each contact has exactly one owner among organisation, person and workplace, so the
        // three contact sheets get one row each from node 1. The single arg() call fills all four
        // places marked %1.
        Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nOsoby, nPracov, nTypuSpoje, KodSpoje, JeHlavni, "
             "JeAdresyTrv, JeAdresyPrech, JeKrizovy, JeEvak, JeMultiSms) VALUES "
             "(1, 'G-SP-1', 1, 10, NULL, NULL, %1, '222111222', 'A', 'N', 'N', 'N', 'N', 'N'), "
             "(2, 'G-SP-2', 1, NULL, 60, NULL, %1, '603111222', 'N', 'A', 'N', 'N', 'N', 'N'), "
             "(3, 'G-SP-3', 1, NULL, NULL, 90, %1, '222333444', 'N', 'N', 'N', 'A', 'N', 'N'), "
             "(4, 'G-SP-4', 2, 12, NULL, NULL, %1, '544000000', 'N', 'N', 'N', 'N', 'N', 'N')"_s.arg(phone));
        // 'Chlor' belongs to node 2 and serves as a marker: the test of the whole node fails when
        // it turns up in an export of node 1.
        Exec(u"INSERT INTO NebLatky (nNebLatky, gNebLatky, nUzlu, NazNebLatky, KodUN) VALUES "
             "(95, 'G-N-95', 1, 'Amoniak', '1005'), (96, 'G-N-96', 2, 'Chlor', '1017')"_s);
    }
    // The node's units under their parents: organisation, parent's name, name, code, workplace,
    // count, branch.
    QStringList Units(long node)
    {
        // The parent and the workplace are joined from the left, so a root and a unit without a
        // workplace stay in the list with '<NULL>'. Sorting the outline as text gives the order of
        // the tree because its numbers are padded: '00002' comes before '00010', where '2' would
        // come after '10'.
        return Rows(u"SELECT o.NazOrg, p.NazOrgStrukt, u.NazOrgStrukt, u.IdeOrgStrukt, w.NazPracov, u.PocetPrac, "
                    "u.JePobocka FROM OrgStrukt u JOIN Org o ON o.nOrg = u.nOrg "
                    "LEFT JOIN OrgStrukt p ON p.nOrgStrukt = u.nOrgStruktVys "
                    "LEFT JOIN Pracov w ON w.nPracov = u.nPracov WHERE u.nUzlu = %1 "
                    "ORDER BY o.NazOrg, u.WbsOrgStrukt"_s.arg(node));
    }
    // The node's persons in functions: organisation, unit, function, person's organisation,
    // identifier, names, main flag.
    QStringList PersonFunctions(long node)
    {
        // The unit's organisation and the person's are read apart, which shows whether a person
        // made by the import landed in the organisation of the unit. The rows follow the outline
        // and not the organisation's name, so a new organisation can stand before 'Alfa'.
        return Rows(u"SELECT o.NazOrg, u.NazOrgStrukt, f.NazFunkce, po.NazOrg, p.IdeOsoby, p.Prijmeni, p.Jmeno, "
                    "l.JeHlavni FROM OsobyFunkce l JOIN Funkce f ON f.nFunkce = l.nFunkce "
                    "JOIN OrgStrukt u ON u.nOrgStrukt = f.nOrgStrukt JOIN Org o ON o.nOrg = u.nOrg "
                    "JOIN Osoby p ON p.nOsoby = l.nOsoby LEFT JOIN Org po ON po.nOrg = p.nOrg "
                    "WHERE l.nUzlu = %1 ORDER BY u.WbsOrgStrukt, f.NazFunkce, p.IdeOsoby"_s.arg(node));
    }
    // The outline of the organisation's root in the own node.
    QString RootWbs(const QString& org)
    {
        // The name goes into the SQL literal as it is, so an apostrophe in it would have to come
        // doubled. An organisation without a root gives an empty string.
        return Rows(u"SELECT u.WbsOrgStrukt FROM OrgStrukt u JOIN Org o ON o.nOrg = u.nOrg WHERE u.nUzlu = 1 AND "
                    "u.nOrgStruktVys IS NULL AND o.NazOrg = '%1'"_s.arg(org))
            .value(0);
    }
    // Every sheet of the workbook by its name, with its cells.
    static QMap<QString, QList<QStringList>> AllCells(const QString& file)
    {
        // EXPECT_TRUE is used because the ASSERT macros return without a value and cannot stand in
        // a function that returns one. After a failed read the caller gets whatever sheets the
        // book holds.
        CZyrWorkbook book;
        EXPECT_TRUE(CZyrWorkbookXlsx::Read(file, book));
        // The map sorts by sheet name, so comparing two results does not depend on the order of
        // the sheets in their files.
        QMap<QString, QList<QStringList>> sheets;
        for (const auto& sheet : book.m_sheets)
            sheets.insert(sheet->m_strName, Cells(*sheet, 16));
        return sheets;
    }

    // These eleven numbers give the eleven sheets that the test of the whole node lists by name. A
    // number added here needs its sheet in that list and at least one row of node 1 in the
    // fixture, since each sheet is expected to have a row below its header.
    static inline const QList<int> kRegisterTables = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15};
    // Tests take the first three, four or five headers with mid(), so the order matters beyond the
    // look of the sheet. A refusal also names the cell by its column: the code is in B and
    // 'Pobočka?' in H.
    static inline const QStringList kUnitsHeader = {"Název organizace",     "Hierarchický kód", "Název org.jedn.",
                                                    "Nový název org.jedn.", "Ident.org.jedn.",  "Název pracoviště",
                                                    "Počet pracovníků",     "Pobočka?"};
    static inline const QStringList kFunctionsHeader = {"Název organizace", "Hierarchický kód",  "Název org.jedn.",
                                                        "Název funkce",     "Nový název funkce", "Pořadí funkce"};
    // Columns 5 to 7 say which person the row means, and the last three what that person is to
    // become. Rows that change no person can stop after column 8.
    static inline const QStringList kPersonFunctionsHeader = {
        "Název organizace", "Hierarchický kód", "Název org.jedn.", "Název funkce", "Ident.os.", "Příjmení", "Jméno",
        "Je hlavní ?",      "Nový ident.osoby", "Nové příjmení",   "Nové jméno"};
};

// A round trip: node 1 is exported, the file is imported twice into the empty node, and that
// node's own export must give the same rows. The codes carry no root outline, which is why the
// same text can rebuild the structure under a root with another one.
TEST_P(ExcelStructureSheetsTest, UnitsFunctionsAndPersonsInFunctionsExportAsRelativeCodesAndRecreateTheStructure)
{
    // Checked before anything is exported, because ExportConverted depends on the office suite.
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    // No sheet of workplaces is exported, yet 'Sekretariát' is expected in the empty node
    // afterwards: the name in the unit's row has to be enough.
    const QList<int> tables = {CExcelExchange::kTableUnits, CExcelExchange::kTableFunctions,
                               CExcelExchange::kTablePersonFunctions};
    const QString file = ExportConverted(tables, kOwnNode, u"struktura.xlsx"_s);
    // 'Kancelář' is on the second level and gets four spaces before its name. They are for show
    // only: after the import the table must hold the name without them.
    const QList<QStringList> units = {
        kUnitsHeader,
        {"Alfa", "1", "Vedení", "", "V", "Sekretariát", "3", ""},
        {"Alfa", "1.1", "    Kancelář", "", "", "", "", ""},
        {"Alfa", "2", "Sklad O'Hary", "", "", "", "", "A"},
    };
    const QList<QStringList> functions = {
        kFunctionsHeader,
        {"Alfa", "1", "Vedení", "Ředitel", "", "1"},
        {"Alfa", "1.1", "    Kancelář", "Asistent", "", "1"},
        {"Alfa", "2", "Sklad O'Hary", "Skladník", "", "2"},
    };
    const QList<QStringList> persons = {
        kPersonFunctionsHeader,
        {"Alfa", "1", "Vedení", "Ředitel", "P1", "Novák", "Jan", "A", "", "", ""},
        {"Alfa", "1.1", "    Kancelář", "Asistent", "P2", "O'Neill", "Eva", "", "", "", ""},
    };
    // A one-character flag shows only "A", as lists show it; an empty cell imports as "N".
    EXPECT_EQ(SheetRows(file, u"QelOrgStrukt"_s, 8), units) << "no root, no other node's unit";
    EXPECT_EQ(SheetRows(file, u"QelOrgFunkce"_s, 6), functions);
    EXPECT_EQ(SheetRows(file, u"QelOsobyFunkce"_s, 11), persons);
    CZyrWorkbook book;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(file, book));
    // Stops the test here if the sheet is absent, because SheetOf's result is dereferenced below.
    ASSERT_TRUE(SheetOf(book, u"QelOsobyFunkce"_s));
    // Columns are counted from 1. The red ones are the leading columns that say which row is
    // meant: organisation, code and unit, then the function, then the person's identifier and
    // surname. The first name in column 7 is not among them.
    EXPECT_EQ(RedHeaders(*SheetOf(book, u"QelOrgStrukt"_s), 8), (QList<int>{1, 2, 3}));
    EXPECT_EQ(RedHeaders(*SheetOf(book, u"QelOrgFunkce"_s), 6), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(RedHeaders(*SheetOf(book, u"QelOsobyFunkce"_s), 11), (QList<int>{1, 2, 3, 4, 5, 6}));
    for (const QString& sheet : {u"QelOrgStrukt"_s, u"QelOrgFunkce"_s, u"QelOsobyFunkce"_s}) {
        // '@' is the spreadsheet format for text. Without it a typed code such as 1.10 could turn
        // into a number or a date. A column without a format reads as an empty string here, so it
        // fails the comparison instead of throwing.
        const auto& formats = SheetOf(book, sheet)->m_columnFormats;
        EXPECT_EQ(formats.contains(2) ? formats.at(2).numberFormat.value_or(QString()) : QString(), u"@"_s)
            << sheet.toStdString() << ": a code typed into a new row stays a text";
    }

    // The import writes to the own node, so from here the rows of node 1 stay as they are and the
    // file fills the empty one.
    SetOwnNode(kEmptyNode);
    Import(file);
    // The root has a null flag because the import makes it without a row of its own, while an
    // empty 'Pobočka?' cell in a unit's row is stored as 'N'.
    EXPECT_EQ(Units(kEmptyNode), (QStringList{u"Alfa|<NULL>|Struktura organizace|<NULL>|<NULL>|<NULL>|<NULL>"_s,
                                              u"Alfa|Struktura organizace|Vedení|V|Sekretariát|3|N"_s,
                                              u"Alfa|Vedení|Kancelář|<NULL>|<NULL>|<NULL>|N"_s,
                                              u"Alfa|Struktura organizace|Sklad O'Hary|<NULL>|<NULL>|<NULL>|A"_s}))
        << "the root made for the organisation, each unit under the unit of its parent code";
    const QStringList linked = {u"Alfa|Vedení|Ředitel|Alfa|P1|Novák|Jan|A"_s,
                                u"Alfa|Kancelář|Asistent|Alfa|P2|O'Neill|Eva|N"_s};
    EXPECT_EQ(PersonFunctions(kEmptyNode), linked) << "the persons made in the unit's organisation";
    Import(file);
    EXPECT_EQ(PersonFunctions(kEmptyNode), linked) << "a second import finds every row";
    // One root and three units: the second import made neither a second root nor a unit twice.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM OrgStrukt WHERE nUzlu = 3"_s), QStringList{u"4"_s});
    const QString again = ExportConverted(tables, kEmptyNode, u"struktura3.xlsx"_s);
    EXPECT_EQ(SheetRows(again, u"QelOrgStrukt"_s, 8), units);
    EXPECT_EQ(SheetRows(again, u"QelOrgFunkce"_s, 6), functions);
    EXPECT_EQ(SheetRows(again, u"QelOsobyFunkce"_s, 11), persons);
}

// A new unit takes the place its code names; a code without its parent, a place another unit holds and a
// unit an earlier row wrote under another name are refused naming the code; a code is read as a text.
TEST_P(ExcelStructureSheetsTest, ANewUnitTakesThePlaceItsCodeNamesAndNoRowOverwritesAnotherRowsUnit)
{
    // A unit whose outline disagrees with its order holds the place of its order.
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, PorOrgStrukt, WbsOrgStrukt, "
         "NazOrgStrukt, JePobocka) VALUES (104, 'G-U-104', 1, 10, 100, 5, 'G-R-10.00008', 'Osmý', 'N')"_s);
    // The cases run in this order on one database. 'Porada', added by the second case, is still
    // expected among the units of 'Alfa' in the case of the occupied place, so moving or removing
    // a case changes what others must expect.
    const struct
    {
        const char* what;
        QString org;
        // Cells as a user would type them: a leading apostrophe makes a text, '=' a formula, and
        // bare digits a number. So "'1" is a text code, "2" a number that still reads as a code,
        // and "2,1" a fraction that is refused.
        QList<QStringList> rows;
        // The organisation's units below its root: parent, name, order.
        QStringList units;
        // Empty where each row must be stored; otherwise a text that must be among the messages
        // shown.
        QString refusal;
    } cases[] = {
        {"codes out of order each take their place",
         u"Beta"_s,
         {{"Beta", "'1", "Jedna"}, {"Beta", "'3", "Tři"}, {"Beta", "'2", "Dva"}, {"Beta", "'3.1", "Pod Tři"}},
         {u"Struktura organizace|Jedna|1"_s, u"Struktura organizace|Dva|2"_s, u"Struktura organizace|Tři|3"_s,
          u"Tři|Pod Tři|1"_s},
         QString()},
        {"a code below a unit the table has",
         u"Alfa"_s,
         {{"Alfa", "'1.3", "Porada"}},
         {u"Struktura organizace|Vedení|1"_s, u"Vedení|Kancelář|1"_s, u"Vedení|Porada|3"_s,
          u"Struktura organizace|Sklad O'Hary|2"_s, u"Struktura organizace|Osmý|5"_s},
         QString()},
        {"a code whose parent is missing",
         u"Gama"_s,
         {{"Gama", "'1", "Ústředí"}, {"Gama", "'2.1", "Podatelna"}},
         {u"Struktura organizace|Ústředí|1"_s},
         u"Nebyla nalezena nadřízená organizační jednotka s hierarchickým kódem '2' pro kód '2.1' !"_s},
        {"a code below the first level of an organisation without structure",
         u"U O'Briena"_s,
         {{"U O'Briena", "'1.2", "Odbor"}},
         {},
         u"Nebyla nalezena organizační jednotka s hierarchickým kódem '1.2' !"_s},
        {"a place another unit holds",
         u"Alfa"_s,
         {{"Alfa", "'5", "Pátý"}},
         {u"Struktura organizace|Vedení|1"_s, u"Vedení|Kancelář|1"_s, u"Vedení|Porada|3"_s,
          u"Struktura organizace|Sklad O'Hary|2"_s, u"Struktura organizace|Osmý|5"_s},
         u"Pozici hierarchického kódu '5' již zaujímá organizační jednotka 'Osmý' !"_s},
        {"a code an earlier row gave another unit",
         u"Delta"_s,
         {{"Delta", "'1", "První"}, {"Delta", "'1", "Druhá"}, {"Delta", "'1", "První", "Hlavní"}},
         {u"Struktura organizace|Hlavní|1"_s},
         u"Hierarchický kód '1' již nese organizační jednotka 'První' z jiného řádku listu !"_s},
        {"a whole number cell reads as its digits, a fraction is refused",
         u"Epsilon"_s,
         {{"Epsilon", "2", "Dvojka"}, {"Epsilon", "2,1", "Pod dvojkou"}},
         {u"Struktura organizace|Dvojka|2"_s},
         u"Buňka 'B3' ve sloupci 'Hierarchický kód' obsahuje číslo '2,1', hierarchický kód je nutné zapsat jako "
         "text (např. '1.10) !"_s},
        {"a date cell is refused",
         u"Zeta"_s,
         {{"Zeta", "'1", "Jednička"}, {"Zeta", "=DATEVALUE(\"1.2.2027\")", "Datum"}},
         {u"Struktura organizace|Jednička|1"_s},
         u"Buňka 'B3' ve sloupci 'Hierarchický kód' obsahuje datum '1.2.2027', hierarchický kód je nutné zapsat "
         "jako text (např. '1.10) !"_s},
        {"a code that is no outline",
         u"Eta"_s,
         {{"Eta", "'1.x", "Iks"}, {"Eta", "'0", "Nula"}},
         {},
         u"Hierarchický kód '1.x' smí obsahovat jen čísla 1 až 99999 oddělená tečkou !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Queued anew for each case, so that no answer is left over from the one before. No case
        // refuses more than two rows (the codes '1.x' and '0' of 'Eta'), so three answers are
        // enough to carry on to the last row.
        Product().m_messages.m_answers = {true, true, true};
        CZyrWorkbook book;
        book.m_sheets.push_back(std::make_unique<CZyrWorksheet>(u"QelOrgStrukt"_s));
        CZyrWorksheet& sheet = *book.m_sheets.back();
        // Only the first four headers are typed. The fourth is the new name, which the third row
        // of 'Delta' uses: it finds 'První' by its code and its name and renames it to 'Hlavní',
        // while 'Druhá' under the same code is refused.
        TypeRow(sheet, 1, kUnitsHeader.mid(0, 4));
        // Row 1 is the header, so the case's row 0 goes to sheet row 2. The second row of a case
        // is sheet row 3, hence 'B3' in the expected refusals.
        for (qsizetype r = 0; r < c.rows.size(); ++r)
            TypeRow(sheet, int(r) + 2, c.rows[r]);
        // DATEVALUE gives a plain number, and only the number format makes the cell a date.
        // Without this step the case of 'Zeta' would test a number cell instead.
        for (qsizetype r = 0; r < c.rows.size(); ++r) {
            if (c.rows[r].value(1).startsWith(u'='))
                sheet.ApplyFormat({.firstRow = int(r) + 2, .firstColumn = 2, .lastRow = int(r) + 2, .lastColumn = 2},
                                  {.numberFormat = u"D.M.YYYY"_s});
        }
        const QString shown = Import(Saved(book, u"jednotky.xlsx"_s)).join(u'\n');
        // The inner join to the parent leaves out the root. The apostrophe of "U O'Briena" is
        // doubled after the name is filled in, and no other part of the query contains "O'B". Rows
        // come in outline order, so 'Beta', typed as 1, 3, 2, 3.1, is expected as 'Jedna', 'Dva',
        // 'Tři', 'Pod Tři'.
        EXPECT_EQ(Rows(u"SELECT p.NazOrgStrukt, u.NazOrgStrukt, u.PorOrgStrukt FROM OrgStrukt u "
                       "JOIN Org o ON o.nOrg = u.nOrg JOIN OrgStrukt p ON p.nOrgStrukt = u.nOrgStruktVys "
                       "WHERE u.nUzlu = 1 AND o.NazOrg = '%1' ORDER BY u.WbsOrgStrukt"_s.arg(c.org)
                           .replace(u"O'B"_s, u"O''B"_s)),
                  c.units);
        // One argument fills both places: four rows give 'počet řádků: 4 z 4', the count shown
        // when no row was refused.
        const QString all = u"počet řádků: %1 z %1"_s.arg(c.rows.size());
        // A refusal must show in two ways: its message is there, and the count of a full import is
        // not.
        if (c.refusal.isEmpty())
            EXPECT_TRUE(shown.contains(all)) << shown.toStdString();
        else
            EXPECT_TRUE(shown.contains(c.refusal) && !shown.contains(all)) << shown.toStdString();
    }
    // 'Vedení' had one unit below it, at place 1. The code '1.3' puts 'Porada' at place 3 and
    // leaves place 2 empty, so the number comes from the code and not from the next free place.
    EXPECT_EQ(Rows(u"SELECT u.WbsOrgStrukt FROM OrgStrukt u WHERE u.NazOrgStrukt = 'Porada'"_s),
              QStringList{u"G-R-10.00001.00003"_s})
        << "the outline numbers the place the code names";
}

// A yes/no column reads "A" and "N" and the words "ano" and "ne" in any case; any other value refuses its row.
TEST_P(ExcelStructureSheetsTest, AYesNoColumnReadsTheLettersAndTheWordsInAnyCaseAndRefusesAnythingElse)
{
    // One answer for the one row that is refused, 'U9' with 'jo'.
    Product().m_messages.m_answers = {true};
    // The codes start at 3 because 'Alfa' already has units at 1 and 2. Each row takes a free
    // place under its own name, which leaves the flag as the only reason for a refusal.
    const QStringList shown = Import(Book(u"jednotky.xlsx"_s, u"QelOrgStrukt"_s, kUnitsHeader,
                                          {
                                              {"Alfa", "'3", "U3", "", "", "", "", "ano"},
                                              {"Alfa", "'4", "U4", "", "", "", "", "NE"},
                                              {"Alfa", "'5", "U5", "", "", "", "", "a"},
                                              {"Alfa", "'6", "U6", "", "", "", "", "n"},
                                              {"Alfa", "'7", "U7", "", "", "", "", "Ano"},
                                              {"Alfa", "'8", "U8", "", "", "", "", ""},
                                              {"Alfa", "'9", "U9", "", "", "", "", "jo"},
                                          }));
    // In LIKE the underscore stands for exactly one character, so 'U_' picks just the units typed
    // above. 'U8' with an empty cell is stored as 'N', and 'U9' is missing because its row was
    // refused.
    EXPECT_EQ(Rows(u"SELECT NazOrgStrukt, JePobocka FROM OrgStrukt WHERE NazOrgStrukt LIKE 'U_' "
                   "ORDER BY NazOrgStrukt"_s),
              (QStringList{u"U3|A"_s, u"U4|N"_s, u"U5|A"_s, u"U6|N"_s, u"U7|A"_s, u"U8|N"_s}));
    const QString joined = shown.join(u'\n');
    EXPECT_TRUE(joined.contains(u"Buňka 'H8' ve sloupci 'Pobočka?' obsahuje 'jo', ale smí obsahovat jen 'A' (ano) "
                                "nebo 'N' (ne) !"_s))
        << joined.toStdString();
    EXPECT_TRUE(joined.contains(u"List: 'QelOrgStrukt' počet řádků: 6 z 7"_s)) << joined.toStdString();
}

// Both refused rows are followed by a row with the same code: 'Archiv' takes place 4 after
// 'VEDENÍ', and 'Nový' with 'N5' takes place 5 after 'p3'. This works only if a refused row leaves
// neither a unit nor a taken place behind.
TEST_P(ExcelStructureSheetsTest, LaterRowsFindAndHangUnderTheUnitsEarlierRowsAddedAndAFailedRowAddsNone)
{
    Product().m_messages.m_answers = {true, true, true, true};
    // The sheet stops at the identifier. A column that is not on the sheet is not written:
    // 'Vedení' gets 'V2' but keeps its workplace and its count of 3, and new units have a null
    // flag, where an empty flag cell would have given 'N'.
    const QStringList shown = Import(Book(u"jednotky.xlsx"_s, u"QelOrgStrukt"_s, kUnitsHeader.mid(0, 5),
                                          {
                                              {"Alfa", "'3", "Provoz", "", "P3"},
                                              {"ALFA", "'3.1", "Dílna", "", "D"},
                                              {"alfa", "'3", "Provoz", "Provoz a údržba", "P3"},
                                              {"Alfa", "'3.1.1", "Sklad dílny", "", ""},
                                              // The name of a unit under the root in other capitals.
                                              {"Alfa", "'4", "VEDENÍ", "", ""},
                                              {"Alfa", "'4", "Archiv", "", ""},
                                              {"Alfa", "'4.1", "Spisovna", "", ""},
                                              {"Gama", "'1", "Ústředí", "", ""},
                                              {"GAMA", "'1.1", "Podatelna", "", ""},
                                              {"Gama", "'1", "Ústředí", "Centrála", ""},
                                              {"Alfa", "'1", "Vedení", "", "V2"},
                                              // The code of a unit under the root in other capitals.
                                              {"Alfa", "'5", "Nový", "", "p3"},
                                              {"Alfa", "'5", "Nový", "", "N5"},
                                          }));
    EXPECT_EQ(Units(kOwnNode), (QStringList{u"Alfa|<NULL>|Struktura organizace|<NULL>|<NULL>|<NULL>|N"_s,
                                            u"Alfa|Struktura organizace|Vedení|V2|Sekretariát|3|N"_s,
                                            u"Alfa|Vedení|Kancelář|<NULL>|<NULL>|<NULL>|N"_s,
                                            u"Alfa|Struktura organizace|Sklad O'Hary|<NULL>|<NULL>|<NULL>|A"_s,
                                            u"Alfa|Struktura organizace|Provoz a údržba|P3|<NULL>|<NULL>|<NULL>"_s,
                                            u"Alfa|Provoz a údržba|Dílna|D|<NULL>|<NULL>|<NULL>"_s,
                                            u"Alfa|Dílna|Sklad dílny|<NULL>|<NULL>|<NULL>|<NULL>"_s,
                                            u"Alfa|Struktura organizace|Archiv|<NULL>|<NULL>|<NULL>|<NULL>"_s,
                                            u"Alfa|Archiv|Spisovna|<NULL>|<NULL>|<NULL>|<NULL>"_s,
                                            u"Alfa|Struktura organizace|Nový|N5|<NULL>|<NULL>|<NULL>"_s,
                                            u"Gama|<NULL>|Struktura organizace|<NULL>|<NULL>|<NULL>|<NULL>"_s,
                                            u"Gama|Struktura organizace|Centrála|<NULL>|<NULL>|<NULL>|<NULL>"_s,
                                            u"Gama|Centrála|Podatelna|<NULL>|<NULL>|<NULL>|<NULL>"_s}))
        << "a unit found again by its code in the organisation of other capitals, a parent found by the code of "
           "a unit an earlier row added, a new organisation's root made once; the refused rows added nothing";
    const QString joined = shown.join(u'\n');
    // Two of the thirteen rows are refused. Rows that only find and change a unit count as stored
    // too.
    EXPECT_TRUE(joined.contains(u"List: 'QelOrgStrukt' počet řádků: 11 z 13"_s)) << joined.toStdString();
    // A field is named by the sheet's header where a column of the sheet fills it.
    for (const QString& refused : {u"\"NazOrgStrukt = VEDENÍ\""_s, u"Ident.org.jedn. = p3\""_s})
        EXPECT_TRUE(joined.contains(refused)) << joined.toStdString();
    // The highest key in the fixture is 111. 'Provoz', 'Dílna' and 'Sklad dílny' take 112 to 114,
    // 'Archiv' and 'Spisovna' 115 and 116, the root of 'Gama' 117, 'Ústředí' (later 'Centrála')
    // 118, 'Podatelna' 119 and 'Nový' 120. A key used up by a refused row would shift those after
    // it. The new root's outline is not known beforehand, so RootWbs reads it.
    EXPECT_EQ(Rows(u"SELECT nOrgStrukt, WbsOrgStrukt FROM OrgStrukt WHERE NazOrgStrukt IN ('Archiv', 'Spisovna', "
                   "'Nový', 'Centrála') ORDER BY nOrgStrukt"_s),
              (QStringList{u"115|G-R-10.00004"_s, u"116|G-R-10.00004.00001"_s,
                           u"118|"_s + RootWbs(u"Gama"_s) + u".00001"_s, u"120|G-R-10.00005"_s}))
        << "each new unit numbered after the units its parent has and keyed after the last row stored, the "
           "refused ones and the new root counted as the table holds them";
}

// The first row finds unit 104 by its outline 7, and saving it numbers it by its order, 9. Unit
// 105 keeps the outline 'G-R-10.00007.00001'. So '9.1' finds no unit, and the place it asks for is
// held by 105, which refuses the row. Then '7.1' finds 105, gives it the name 'Nový pod', and the
// save moves it to 'G-R-10.00009.00001'.
TEST_P(ExcelStructureSheetsTest, AUnitNumberedAnewLeavesTheUnitsBelowItTheirCodesUntilTheirOwnSave)
{
    // A unit whose outline disagrees with its order, and the unit below it.
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, PorOrgStrukt, WbsOrgStrukt, "
         "NazOrgStrukt, JePobocka) VALUES (104, 'G-U-104', 1, 10, 100, 9, 'G-R-10.00007', 'Sedmý', 'N'), "
         "(105, 'G-U-105', 1, 10, 104, 1, 'G-R-10.00007.00001', 'Pod sedmým', 'N')"_s);
    Product().m_messages.m_answers = {true, true};
    Import(Book(u"jednotky.xlsx"_s, u"QelOrgStrukt"_s, kUnitsHeader.mid(0, 4),
                {
                    {"Alfa", "'7", "Sedmý", ""},
                    {"Alfa", "'9.1", "Pod sedmým", "Přejmenovaný"},
                    {"Alfa", "'7.1", "Nový pod", ""},
                }));
    // Keys above 103 in node 1 leave just the two units inserted by this test, as 110 and 111
    // belong to node 2. A unit added by mistake would show up as a third row.
    EXPECT_EQ(
        Rows(u"SELECT nOrgStrukt, nOrgStruktVys, WbsOrgStrukt, NazOrgStrukt FROM OrgStrukt WHERE nOrgStrukt > 103 "
             "AND nUzlu = 1 ORDER BY nOrgStrukt"_s),
        (QStringList{u"104|100|G-R-10.00009|Sedmý"_s, u"105|104|G-R-10.00009.00001|Nový pod"_s}))
        << "the unit below keeps its old code until it is saved itself: its place under the renumbered parent "
           "refuses the new code, the old code finds the unit below, which its save then numbers under the new one";
}

TEST_P(ExcelStructureSheetsTest, ANewIdentifierTakesTheNewSurnameAndOnlyWithItTheNewFirstName)
{
    // The second case starts from the person the first one left in the function: it looks for
    // 'P9', the identifier that the first case gives. The two cannot be swapped or run alone.
    const struct
    {
        const char* what;
        QStringList row;
        QString linked;
    } cases[] = {
        {"a new first name without a new surname is not written",
         {"Alfa", "'1", "Vedení", "Ředitel", "P1", "Novák", "Jan", "A", "P9", "", "Josef"},
         u"Alfa|Vedení|Ředitel|Alfa|P9|Novák|Jan|A"_s},
        {"with the new surname the new first name is written",
         {"Alfa", "'1", "Vedení", "Ředitel", "P9", "Novák", "Jan", "A", "P8", "Nová", "Jana"},
         u"Alfa|Vedení|Ředitel|Alfa|P8|Nová|Jana|A"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Import(Book(u"osoby.xlsx"_s, u"QelOsobyFunkce"_s, kPersonFunctionsHeader, {c.row}));
        // The link in 'Vedení' comes first in outline order. value(0) gives an empty string when
        // there are no links, so the comparison fails without reading past the end.
        EXPECT_EQ(PersonFunctions(kOwnNode).value(0), c.linked);
    }
    // Still the two links of the fixture: a new identifier points the found link to another person
    // and adds no link beside it.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM OsobyFunkce WHERE nUzlu = 1"_s), QStringList{u"2"_s})
        << "the found link changes its person";
}

// The fourth row gives P1 a second main function and is refused together with the function
// 'Schuze' it had added. The fifth names that function in capitals, and the table must then hold
// 'SCHUZE': had the refused row's function stayed, it would have been found and kept its first
// spelling.
TEST_P(ExcelStructureSheetsTest, LaterRowsFindTheFunctionsPersonsAndLinksEarlierRowsAddedInOtherCapitals)
{
    Product().m_messages.m_answers = {true};
    // The rows for 'Dílna' follow one another with the same organisation and code, first with the
    // function in other capitals, then with the organisation in other capitals and another person.
    // They check that keys kept from the row before still lead to the same unit and function.
    const QStringList shown =
        Import(Book(u"osoby.xlsx"_s, u"QelOsobyFunkce"_s, kPersonFunctionsHeader,
                    {
                        {"Alfa", "'1", "Vedení", "Porada", "P5", "Nový", "Petr", "N"},
                        {"ALFA", "'1", "Vedení", "PORADA", "p5", "Nový", "Petr", "A"},
                        {"Alfa", "'1", "Vedení", "porada", "P6", "Další", "Jan", "N"},
                        // A second main function of P1: refused, the function it added with it.
                        {"Alfa", "'1", "Vedení", "Schuze", "P1", "Novák", "Jan", "A"},
                        {"Alfa", "'1", "Vedení", "SCHUZE", "P2", "O'Neill", "Eva", "N"},
                        {"Alfa", "'1.1", "Kancelář", "Asistent", "p2", "O'Neill", "Eva", "A"},
                        {"Alfa", "'1", "Vedení", "Porada", "P6", "Další", "Jan", "N", "P7", "Sedmý", ""},
                        {"Alfa", "'1", "Vedení", "PORADA", "p7", "Sedmý", "", "A"},
                        {"Alfa", "'3", "Dílna", "Mistr", "P2", "O'Neill", "Eva", "N"},
                        // The same organisation and code as the row before, which made the unit.
                        {"Alfa", "'3", "Dílna", "MISTR", "P2", "O'Neill", "Eva", "N"},
                        {"alfa", "'3", "Dílna", "Mistr", "P5", "Nový", "Petr", "N"},
                        {"Nova", "'1", "Ústředí", "Vedoucí", "N1", "Nováková", "Jana", "N"},
                        {"Nova", "'1", "Ústředí", "Vedoucí", "N1", "Nováková", "Jana", "N"},
                    }));
    const QString joined = shown.join(u'\n');
    EXPECT_TRUE(joined.contains(u"List: 'QelOsobyFunkce' počet řádků: 12 z 13"_s)) << joined.toStdString();
    // Eight links come from the twelve stored rows and the two of the fixture, as several rows
    // find a link that is already there. 'P5' and 'P7' end as main because a later row in other
    // capitals changed their flag from 'N' to 'A'.
    EXPECT_EQ(
        PersonFunctions(kOwnNode),
        (QStringList{u"Nova|Ústředí|Vedoucí|Nova|N1|Nováková|Jana|N"_s, u"Alfa|Vedení|Porada|Alfa|P5|Nový|Petr|A"_s,
                     u"Alfa|Vedení|Porada|Alfa|P7|Sedmý|Jan|A"_s, u"Alfa|Vedení|Ředitel|Alfa|P1|Novák|Jan|A"_s,
                     u"Alfa|Vedení|SCHUZE|Alfa|P2|O'Neill|Eva|N"_s, u"Alfa|Kancelář|Asistent|Alfa|P2|O'Neill|Eva|A"_s,
                     u"Alfa|Dílna|Mistr|Alfa|P2|O'Neill|Eva|N"_s, u"Alfa|Dílna|Mistr|Alfa|P5|Nový|Petr|N"_s}))
        << "each link found again by its function and person in other capitals, the renamed one by its new person";
    // Sorted by key, which is the order in which the functions were added: the three of the
    // fixture first, then those made by the rows.
    EXPECT_EQ(Rows(u"SELECT u.NazOrgStrukt, f.NazFunkce FROM Funkce f JOIN OrgStrukt u ON u.nOrgStrukt = f.nOrgStrukt "
                   "WHERE f.nUzlu = 1 ORDER BY f.nFunkce"_s),
              (QStringList{u"Vedení|Ředitel"_s, u"Kancelář|Asistent"_s, u"Sklad O'Hary|Skladník"_s, u"Vedení|Porada"_s,
                           u"Vedení|SCHUZE"_s, u"Dílna|Mistr"_s, u"Ústředí|Vedoucí"_s}))
        << "each function added once, the refused row's function only by the row after it";
    // 'P6' stays in the register although no link names it any more. 'P7' has the first name 'Jan'
    // without its row giving a new one: it is taken over from 'P6'.
    EXPECT_EQ(Rows(u"SELECT IdeOsoby, Prijmeni, Jmeno FROM Osoby WHERE nUzlu = 1 ORDER BY nOsoby"_s),
              (QStringList{u"P1|Novák|Jan"_s, u"P2|O'Neill|Eva"_s, u"P5|Nový|Petr"_s, u"P6|Další|Jan"_s,
                           u"P7|Sedmý|Jan"_s, u"N1|Nováková|Jana"_s}))
        << "the renamed person added beside the one it was found by";
}

TEST_P(ExcelStructureSheetsTest, TheRegisterSheetsOfOneNodeExportTogetherAndRecreateTheNodeElsewhere)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    const QString file = ExportConverted(kRegisterTables, kOwnNode, u"registry.xlsx"_s);
    const QMap<QString, QList<QStringList>> exported = AllCells(file);
    // The keys of a QMap come sorted, so this list has to be alphabetical, whatever the order of
    // the sheets in the workbook.
    EXPECT_EQ(exported.keys(),
              (QStringList{u"QelBudovy"_s, u"QelNebLatky"_s, u"QelOrgFunkce"_s, u"QelOrgHlavni"_s, u"QelOrgSpojeni"_s,
                           u"QelOrgStrukt"_s, u"QelOsobyFunkce"_s, u"QelOsobyHlavni"_s, u"QelOsobySpojeni"_s,
                           u"QelPracov"_s, u"QelPracovSpoje"_s}));
    for (auto sheet = exported.begin(); sheet != exported.end(); ++sheet) {
        SCOPED_TRACE(sheet.key().toStdString());
        // Two rows are the header and at least one row of data. An empty sheet would pass the
        // search for foreign rows below without proving anything.
        EXPECT_GE(sheet.value().size(), 2) << "every sheet has the node's rows";
        for (const QStringList& row : sheet.value()) {
            // These three texts mark the rows of node 2 in the fixture. A register row added to
            // node 2 is noticed here only if it contains one of them.
            const QString line = row.join(u'|');
            EXPECT_FALSE(line.contains(u"Cizí"_s) || line.contains(u"Chlor"_s) || line.contains(u"544000000"_s))
                << "another node's row: " << line.toStdString();
        }
    }

    SetOwnNode(kEmptyNode);
    Import(file);
    // Compares the sheets' names, rows, row order and cells at once, so a value that changes on
    // the way through the import fails here, even in a register no other test of this class looks
    // at.
    EXPECT_EQ(AllCells(ExportConverted(kRegisterTables, kEmptyNode, u"registry3.xlsx"_s)), exported)
        << "the empty node holds the same rows";
}

TEST_P(ExcelStructureSheetsTest, AWorkbookThatFailsAsAWholeOrIsStoppedStoresNothingInAnyRegister)
{
    // Uses Export and not the converted export, so this test does not ask for the office suite.
    const QString exported = Export(kRegisterTables, kOwnNode);
    const QString truncated = m_folder.filePath(u"useknuty.xlsx"_s);
    {
        // An xlsx file is a ZIP archive with its directory at the end, so the first half still
        // starts like a workbook but cannot be opened as one. The block closes the file, and so
        // writes it out, before it is imported.
        const QByteArray whole = ReadFile(exported);
        QFile out(truncated);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(whole.left(whole.size() / 2));
    }
    // One sheet holds an organisation that could be stored, the other a unit that is refused
    // because its code '1.2' has nothing to hang under. Answering No must therefore undo the
    // organisation as well as drop the unit.
    CZyrWorkbook stopped;
    for (const auto& [name, header, row] : std::initializer_list<std::tuple<QString, QStringList, QStringList>>{
             {u"QelOrgHlavni"_s, {u"Název organizace"_s}, {u"Nová organizace"_s}},
             {u"QelOrgStrukt"_s, kUnitsHeader.mid(0, 3), {u"U O'Briena"_s, u"'1.2"_s, u"Odbor"_s}}}) {
        stopped.m_sheets.push_back(std::make_unique<CZyrWorksheet>(name));
        TypeRow(*stopped.m_sheets.back(), 1, header);
        TypeRow(*stopped.m_sheets.back(), 2, row);
    }
    const struct
    {
        const char* what;
        QString file;
        QString shown;
    } cases[] = {
        {"a truncated workbook", truncated,
         u"Nepodařilo se otevřít soubor '%1' !\nSešit je poškozený nebo neúplný."_s.arg(truncated)},
        {"No to the question after a unit without its organisation's root", Saved(stopped, u"ne.xlsx"_s),
         u"Import předčasně ukončen uživatelem !"_s},
    };
    // Counts whole tables without regard to the node, so a row left behind in any node is noticed.
    // The list includes tables without a sheet in the stopped workbook.
    const auto counts = [this] {
        QStringList all;
        for (const char* table :
             {"Org", "Osoby", "Spoje", "OrgStrukt", "Funkce", "OsobyFunkce", "Budovy", "Pracov", "NebLatky"})
            all << Rows(u"SELECT COUNT(*) FROM %1"_s.arg(QLatin1String(table)));
        return all;
    };
    // Taken once for both cases, as neither may change a count. A row left by the first case would
    // therefore fail the second one too.
    const QStringList before = counts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetOwnNode(kEmptyNode);
        // False answers No to the question asked after the refused row. It is set again for each
        // case so that the second one has its answer, whatever the first one used.
        Product().m_messages.m_answers = {false};
        const QString shown = Import(c.file).join(u'\n');
        EXPECT_TRUE(shown.contains(c.shown)) << shown.toStdString();
        EXPECT_EQ(counts(), before);
    }
}

// A TEST_P body runs only for the parameters its suite is instantiated with, so without this line
// none of the tests above would run.
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelStructureSheetsTest);

} // namespace ZYR_UNITY_ID
} // namespace
