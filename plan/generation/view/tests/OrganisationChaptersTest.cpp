/*
 * Seeds a database with organisations, units, functions, persons and contacts, writes one chapter
 * of the plan document at a time and compares its text, table widths, formats or error message
 * with fixed expectations. SetUp puts the registers in place before each test; a test then
 * attaches rows to the chapter through Link where it needs them, sets the chapter's own columns
 * through SetChapter and reads the result back through Write or Tables. The cases of one test
 * share the database, so a case that needs other links must first delete those of the case before
 * it.
 */
#include "plan/generation/view/tests/ChapterKindsTestSupport.h"
#include "registers/organisations/RsSpoje.h"

#include <cmath>
#include <tuple>

namespace {
namespace ZYR_UNITY_ID {

// Organisation 11 with an apostrophe in its name, its units 100 (two functions of two holders each) with 101 and 102
// below it and 103 beside it; persons 40 to 43; workplace 300 with three contacts and 301 without any; a group of five
// forces resources; persons 44 to 46 with special-facts records.
class OrganisationChaptersTest : public ChapterKindsTest
{
protected:
    // Rows go in after the rows whose keys they carry: address before organisation, organisation
    // before unit, unit before function, function and person before the link between them. The
    // keys are fixed numbers, so a test that adds rows must take others, as the name tag test does
    // with 500 and 600 to 604.
    void SetUp() override
    {
        ChapterKindsTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so
        // without this check the inserts would still run on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString& own = m_own;
        Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, Ulice, PSC) VALUES "
             "(20, 'G-A-20', %1, 'Lhota', 'Hlavní 1', '53001')"_s.arg(own));
        // The doubled apostrophe is the SQL escape for a single stored one, which the chapters
        // must print unchanged. Organisation 12 has neither address nor Ico, so the kind 5 case
        // shows those paragraphs left out.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, nAdresy, Ico) VALUES "
             "(11, 'G-O-11', %1, 'L''Oréal s.r.o.', 20, '00123'), (12, 'G-O-12', %1, 'Obec Lhota', NULL, NULL)"_s.arg(
                 own));
        // The counts 5, NULL, 3 and 0 cover a number, none at all, a number in a lower unit and a
        // zero. With units 100 and 103 linked the expected total is 5 + 0 = 5; the 3 of unit 102
        // below 100 is not added.
        Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, NazOrgStrukt, WbsOrgStrukt, "
             "PocetPrac) VALUES (100, 'G-OS-100', %1, 11, NULL, 'Odbor d''Arc', 'W.001', 5), "
             "(101, 'G-OS-101', %1, 11, 100, 'Oddělení A', 'W.001.001', NULL), "
             "(102, 'G-OS-102', %1, 11, 100, 'Oddělení B', 'W.001.002', 3), "
             "(103, 'G-OS-103', %1, 11, NULL, 'Jiný odbor', 'W.002', 0)"_s.arg(own));
        // Units 102 and 103 get no function, which gives the kind 6 tables their rows with empty
        // cells.
        Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, NazFunkce, PorFunkce, nOrgStrukt) VALUES "
             "(200, 'G-F-200', %1, 'Vedoucí', 1, 100), (201, 'G-F-201', %1, 'Referent', 2, 100), "
             "(202, 'G-F-202', %1, 'Technik', 1, 101)"_s.arg(own));
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Jmeno, Prijmeni, TitulPred, TitulZa) VALUES "
             "(40, 'G-P-40', %1, 'Jan', 'O''Neill', 'Ing.', 'Ph.D.'), (41, 'G-P-41', %1, 'Eva', 'Malá', NULL, NULL), "
             "(42, 'G-P-42', %1, 'Petr', 'Novák', NULL, NULL), (43, 'G-P-43', %1, 'Karel', 'Dvořák', NULL, NULL)"_s.arg(
                 own));
        // The holders go in against the alphabet, 40 before 41 and 42 before 43, while the full
        // kind 6 table is expected to list 41 and 43 first. Person 41 also holds 202 and so
        // appears in two units.
        Exec(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES "
             "(1, 'G-PF-1', %1, 40, 200), (2, 'G-PF-2', %1, 41, 200), (3, 'G-PF-3', %1, 42, 201), "
             "(4, 'G-PF-4', %1, 43, 201), (5, 'G-PF-5', %1, 41, 202)"_s.arg(own));
        Exec(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, IdePracov, NazPracov) VALUES "
             "(300, 'G-W-300', %1, 'P1', 'Dispečink'), (301, 'G-W-301', %1, 'P2', 'Sklad')"_s.arg(own));
        // Finds the key of a contact type by its GUID, so the rows below do not depend on the
        // number the database gave the type.
        const auto type = [&](const QString& guid) {
            return QueryRows(Db(), u"SELECT nTypu FROM Typy WHERE gTypu = '"_s + guid + u"'"_s).value(0);
        };
        // Each contact has one owner: a workplace, an organisation or a person. Row 75 belongs to
        // organisation 10, whose contact the kind 2 case expects as the processor's. The first arg
        // fills %1 in all rows; the second call then fills %2, %3 and %4 together with the mobile,
        // telephone and e-mail types.
        Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nPracov, nOrg, nOsoby, nTypuSpoje, KodSpoje, PopisSpoje, "
             "JeKrizovy, PorCisSpoje) VALUES "
             "(70, 'G-S-70', %1, 300, NULL, NULL, %2, '777111222', 'služební', 'N', 1), "
             "(71, 'G-S-71', %1, 300, NULL, NULL, %3, '222333444', NULL, 'A', 2), "
             "(72, 'G-S-72', %1, 300, NULL, NULL, %4, 'disp@lhota.cz', 'dispečer', 'N', 3), "
             "(73, 'G-S-73', %1, NULL, 11, NULL, %2, '606000111', 'ředitel', 'N', 1), "
             "(74, 'G-S-74', %1, NULL, NULL, 40, %4, 'oneill@lhota.cz', NULL, 'N', 1), "
             "(75, 'G-S-75', %1, NULL, 10, NULL, %3, '495000000', 'ústředna', 'N', 1)"_s.arg(own)
                 .arg(type(CRsSpoje::kMobilGuid), type(CRsSpoje::kTelefonGuid), type(CRsSpoje::kEmailGuid)));
    }

    // The caller's columns follow the five fixed ones, so each row must give key, GUID, node,
    // chapter and order number first and then one value per extra column. Every "#" in the rows
    // becomes the node, so the data itself cannot contain that character.
    void Link(const QString& columns, const QString& rows)
    {
        Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, "_s + columns + u") VALUES "_s +
             QString(rows).replace(u"#"_s, m_own));
    }
};

// A linked-rows fixture: the KpData columns after the order number, and the rows with "#" for the node.
struct SLinks
{
    // Empty when a case links nothing; the first test then skips the insert.
    QString columns;
    QString rows;
};

// Unit 103 stands beside 100 and not below it, so the subtree and column tables show one block for
// each.
const SLinks kUnits100And103{u"nOrgStrukt"_s, u"(1, 'G-D-1', #, 61, 1, 100), (2, 'G-D-2', #, 61, 2, 103)"_s};
// The row with the lower key has the higher order number. The expected tables start with workplace
// 300, so the order number decides and not the key.
const SLinks kWorkplaces{u"nPracov"_s, u"(1, 'G-D-1', #, 61, 2, 301), (2, 'G-D-2', #, 61, 1, 300)"_s};

// In the expected texts "|" ends a paragraph, braces enclose a table, "/" parts its rows and ";"
// its cells. The caption "Název/pozn." contains a slash of its own, so "Název/pozn./Telefon" is
// the last header cell followed by the first cell of the next row.
TEST_P(OrganisationChaptersTest, TheChaptersWriteTheirLinesAndTablesAsTheRegistersHoldThem)
{
    // The leading "|" stands for an empty paragraph in front of the unit's name.
    const QString unit100 = u"|Název org. jedn.:\t\tOdbor d'Arc|\t\t\t\tL'Oréal s.r.o.|"_s;
    const QString unit103 = u"|Název org. jedn.:\t\tJiný odbor|\t\t\t\tL'Oréal s.r.o.|"_s;
    const struct
    {
        const char* name;
        long kind;
        // SQL assignments for the chapter's columns, handed to SetChapter; empty where the case
        // changes none.
        QString assignments;
        SLinks links;
        QString text;
    } cases[] = {
        {"kind 1: the processor's organisation block", 1, {}, {}, u"#1 Úvod|Název:\t\tKrajský úřad||||"_s},
        {"kind 1 without an existing processor writes nothing", 1, u"nZpr = NULL"_s, {}, u"#1 Úvod||"_s},
        {"kind 2: the processor's contacts",
         2,
         {},
         {},
         u"#1 Úvod|{Typ spojení;Spojení;Název/pozn./Telefon;495000000;ústředna}|"_s},
        {"kind 2 without an existing processor writes nothing", 2, u"nZpr = NULL"_s, {}, u"#1 Úvod||"_s},
        {"kind 3: person, function, unit with organisation, the person's contacts",
         3,
         {},
         {u"nOsoby, nFunkce"_s, u"(1, 'G-D-1', #, 61, 1, 40, 200)"_s},
         u"#1 Úvod||Jméno a příjmení:\tIng. Jan O'Neill Ph.D. |Funkce:\t\tVedoucí|\t\t\tOdbor d'Arc, L'Oréal s.r.o.||"
         "{Typ spojení;Spojení;Název/pozn./E-mail;oneill@lhota.cz;}|"_s},
        {"kind 5: the paragraphs around the address and the numbers only where they are",
         5,
         {},
         {u"nOrg"_s, u"(1, 'G-D-1', #, 61, 2, 12), (2, 'G-D-2', #, 61, 1, 11)"_s},
         u"#1 Úvod||Název:\t\tL'Oréal s.r.o.||Adresa:\tHlavní 1|\t\t53001 Lhota||IČ:\t\t00123||"
         "{Typ spojení;Spojení;Název/pozn./Mobil;606000111;ředitel}|Název:\t\tObec Lhota||"
         "{Typ spojení;Spojení;Název/pozn./;;}|"_s},
        {"kind 6 with every switch off writes nothing", 6, {}, kUnits100And103, u"#1 Úvod||"_s},
        {"kind 6, subtree alone: no heading block, each unit of the subtree once", 6, u"Log004 = 'A', TabSirka = 100"_s,
         kUnits100And103,
         u"#1 Úvod|{Organizační jednotky/Odbor d'Arc/Oddělení A/Oddělení B/Organizační jednotky/Jiný odbor}|"_s},
        {"kind 6, functions alone: the heading block and the unit's own functions", 6, u"Log005 = 'A'"_s,
         kUnits100And103, u"#1 Úvod|"_s + unit100 + u"|{Funkce/Vedoucí/Referent}"_s + unit103 + u"|{Funkce/}|"_s},
        {"kind 6, all three columns: the repeat marks below the first row", 6,
         u"Log004 = 'A', Log005 = 'A', Log006 = 'A'"_s, kUnits100And103,
         u"#1 Úvod|{Název org.jedn.;Název funkce;Osoba/Odbor d'Arc;Vedoucí;Malá Eva/- \" -;- \" -;O'Neill Jan, Ing., "
         "Ph.D./- \" -;Referent;Dvořák Karel/- \" -;- \" -;Novák Petr/Oddělení A;Technik;Malá Eva/Oddělení B;;/"
         "Název org.jedn.;Název funkce;Osoba/Jiný odbor;;}|"_s},
        {"kind 6, workers: each unit's count and the positive total", 6, u"Log001 = 'A'"_s, kUnits100And103,
         u"#1 Úvod|"_s + unit100 + u"Počet pracovníků:\t\t5||"_s + unit103 +
             u"Počet pracovníků:\t\t0|||Celkem pracovníků:\t\t5||"_s},
        {"kind 6, scope and tasks: each caption, the stored text where there is one",
         6,
         u"Log002 = 'A', Log003 = 'A'"_s,
         {u"nOrgStrukt"_s, u"(1, 'G-D-1', #, 61, 1, 100)"_s},
         u"#1 Úvod|"_s + unit100 + u"Působnost|Text působnosti||Úkoly||||"_s},
        {"kind 6, a unit without a count prints none and no total follows",
         6,
         u"Log001 = 'A'"_s,
         {u"nOrgStrukt"_s, u"(1, 'G-D-1', #, 61, 1, 101)"_s},
         u"#1 Úvod||Název org. jedn.:\t\tOddělení A|\t\t\t\tL'Oréal s.r.o.|Počet pracovníků:\t\t|||"_s},
        {"kind 38: order, own name header, the switched contacts with descriptions", 38,
         u"Log001 = 'A', Log002 = 'A', Log003 = 'A', Log006 = 'A', Log009 = 'A', Char001 = 'Místo'"_s, kWorkplaces,
         u"#1 Úvod|{Poř.;Místo;Telefon mobilní;Telefon krizový;E-mail/1.;Dispečink;777111222 - služební;222333444;"
         "disp@lhota.cz - dispečer/2.;Sklad;;;}|"_s},
        {"kind 38 without its own header and descriptions", 38, u"Log002 = 'A'"_s, kWorkplaces,
         u"#1 Úvod|{Název pracoviště;Telefon mobilní/Dispečink;777111222/Sklad;}|"_s},
        {"kind 51 never shows descriptions",
         51,
         u"Log002 = 'A', Log009 = 'A'"_s,
         {u"nOrg"_s, u"(1, 'G-D-1', #, 61, 1, 11)"_s},
         u"#1 Úvod|{Název organizace;Telefon mobilní/L'Oréal s.r.o.;606000111}|"_s},
    };
    // Only the scope of unit 100 gets a document, so the scope and tasks case sees one caption
    // with text and one without. The RTF escape \'f9 must come back as "ů". The loop never touches
    // OrgStrukt, so storing it once is enough.
    Exec(u"UPDATE OrgStrukt SET nDocPusobnost = %1 WHERE nOrgStrukt = 100"_s.arg(
        StoreDocument("{\\rtf1\\ansi Text p\\'f9sobnosti\\par}")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse the keys 1 and 2, so rows left from the case before would collide with
        // the new ones or be written as well.
        Exec(u"DELETE FROM KpData"_s);
        // Without columns the INSERT would end in a stray comma and an empty VALUES list.
        if (!c.links.columns.isEmpty())
            Link(c.links.columns, c.links.rows);
        SetChapter(c.kind, c.assignments);
        EXPECT_EQ(Write(), c.text);
    }
}

// Two columns share 16.5 cm as 8.25 each and three as 5.5 each. A single column does not fill that
// width: the unit column alone takes 12 cm, either of the others 8.25, with or without TabSirka.
TEST_P(OrganisationChaptersTest, TheStructureTableColumnsTakeTheirWidthsByTheirCount)
{
    Link(u"nOrgStrukt"_s, u"(1, 'G-D-1', #, 61, 1, 100)"_s);
    const struct
    {
        const char* assignments;
        std::vector<double> centimetres;
    } cases[] = {
        {"Log004 = 'A', TabSirka = 100", {12.0}},
        {"Log005 = 'A', TabSirka = 100", {8.25}},
        {"Log006 = 'A'", {8.25}},
        {"Log005 = 'A', Log006 = 'A'", {8.25, 8.25}},
        {"Log004 = 'A', Log005 = 'A', Log006 = 'A'", {5.5, 5.5, 5.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assignments);
        SetChapter(6, QString::fromUtf8(c.assignments));
        // A failed write is recognised by its text starting with "ERROR"; stopping at once keeps
        // the table checks from hiding the real cause.
        ASSERT_FALSE(Write().startsWith(u"ERROR"_s));
        const auto tables = Tables();
        ASSERT_EQ(tables.size(), 1U);
        std::vector<double> widths;
        // The cell widths are in points. Rounding the centimetres to two places removes the
        // conversion error, so the vectors of doubles can be compared exactly.
        for (const CZyrDocCell& cell : tables.front()->rows.front().cells)
            widths.push_back(std::round(cell.dWidth / kZyrPointsPerCm * 100) / 100);
        EXPECT_EQ(widths, c.centimetres);
    }
}

// No rows are linked for this kind: the table lists the three persons given clearance data below,
// while person 43, left without it, is absent.
TEST_P(OrganisationChaptersTest, TheClearancesAreOrderedAsAskedUnderTheirTwoHeaderLines)
{
    // Surnames, the end of the clearance and of the special-facts record put the three persons in three orders.
    Exec(u"UPDATE Osoby SET KodBezpProv = 2, IdeBezpOsv = 'B-' || Prijmeni, DatBezpOsvOd = {d '2020-01-01'}, "
         "KodZvlSku = 1, IdeZvlUrc = 'Z-' || Prijmeni, DatZvlUrcOd = {d '2020-01-01'} WHERE nOsoby IN (40, 41, 42)"_s);
    // The clearance ends in 2028 for person 42, 2029 for 40 and 2030 for 41, which is the order
    // for Int001 = 1. The special facts end in 2029 for 40, 2030 for 42 and 2032 for 41, the order
    // for Int001 = 2. By surname 41 comes first, then 42 and 40.
    for (const auto& [person, clearanceTo, factsTo] :
         {std::tuple{40, 2029, 2029}, std::tuple{41, 2030, 2032}, std::tuple{42, 2028, 2030}})
        Exec(u"UPDATE Osoby SET DatBezpOsvDo = {d '%2-01-01'}, DatZvlUrcDo = {d '%3-01-01'} WHERE nOsoby = %1"_s
                 .arg(person)
                 .arg(clearanceTo)
                 .arg(factsTo));
    const struct
    {
        const char* assignments;
        QStringList persons;
    } cases[] = {
        {"Int001 = NULL", {u"Eva Malá"_s, u"Petr Novák"_s, u"Ing. Jan O'Neill Ph.D."_s}},
        {"Int001 = 1", {u"Petr Novák"_s, u"Ing. Jan O'Neill Ph.D."_s, u"Eva Malá"_s}},
        {"Int001 = 2, TabSirka = 100", {u"Ing. Jan O'Neill Ph.D."_s, u"Petr Novák"_s, u"Eva Malá"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assignments);
        SetChapter(53, QString::fromUtf8(c.assignments));
        ASSERT_FALSE(Write().startsWith(u"ERROR"_s)) << m_strError.toStdString();
        const auto tables = Tables();
        ASSERT_EQ(tables.size(), 1U);
        const CZyrDocTable& table = *tables.front();
        // Two header rows and three persons; the indexes used below depend on it.
        ASSERT_EQ(table.rows.size(), 5U);
        // A temporary table of the first two rows checks the headers apart from the persons. The
        // first row has three cells, the second eight, starting with an empty one under the person
        // caption.
        EXPECT_EQ(TableText(CZyrDocTable{.rows = {table.rows[0], table.rows[1]}}),
                  u"{Osoba;Osvědčení/způsobilost;Zvláštní skutečnosti/;Stupeň;Číslo;Platnost;Poučení;"
                  "Osvědčení (cizí moc);Číslo jednací;Platnost}"_s);
        QStringList persons;
        for (size_t row = 2; row < table.rows.size(); ++row)
            persons << CellText(table.rows[row].cells.front());
        EXPECT_EQ(persons, c.persons);
        double width = 0;
        // The second header row is summed because it holds a cell for each single column.
        for (const CZyrDocCell& cell : table.rows[1].cells)
            width += cell.dWidth;
        EXPECT_NEAR(width, 16.5 * kZyrPointsPerCm, 0.5) << "165 mm whatever the chapter says";
        // Cell 0 of this header row is empty, so the format is read from cell 1, which has text.
        // In the data row cell 2 holds the number filled by the update above.
        const CZyrDocCharFormat& header = table.rows[1].cells[1].paragraphs.front().inlines.front().format;
        const CZyrDocCharFormat& data = table.rows[2].cells[2].paragraphs.front().inlines.front().format;
        EXPECT_EQ(header.dSize, 11);
        EXPECT_EQ(data.strFont, u"Calibri"_s);
        EXPECT_EQ(data.dSize, 10);
        QString font;
        int size = 0;
        m_word.word.GetFont(font, size);
        EXPECT_NE(font, u"Calibri"_s) << "the selection's font is back after the table";
        EXPECT_NE(size, 10);
    }
}

// In a cell text "¶" parts the paragraphs, one for each template line. Five resources in two
// columns need three rows, which leaves the sixth cell empty; in three columns they need two rows.
TEST_P(OrganisationChaptersTest, NameTagsFillOneCellPerResourceInTheGridOfTheChapter)
{
    Exec(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES (500, 'G-G-500', %1, 'KS', "
         "'Krizový štáb')"_s.arg(m_own));
    // Resource 604 has no person, so its tag keeps an empty first paragraph and still prints the
    // other two.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nSkupiny, PorSkupiny, "
         "nOsoby) VALUES (600, 'G-R-600', %1, 0, 'R1', 'Velitel', 500, 1, 40), "
         "(601, 'G-R-601', %1, 0, 'R2', 'Člen', 500, 2, 41), (602, 'G-R-602', %1, 0, 'R3', 'Člen', 500, 3, 42), "
         "(603, 'G-R-603', %1, 0, 'R4', 'Člen', 500, 4, 43), (604, 'G-R-604', %1, 0, 'R5', 'Člen', 500, 5, NULL)"_s.arg(
             m_own));
    // Three template lines: the first yields the person's name, the second its own text, the third
    // its text followed by the resource's order in the group. Their fonts differ so that the
    // checks after the loop can tell the paragraphs apart.
    const SLinks lines{u"KodJmenovky, UzivText, FontFaceName, FontSize, FontWeight, FontItalic, FontUnderline, "
                       "FontStrikeOut, FontKodBarvy"_s,
                       u"(1, 'G-D-1', #, 61, 1, 1, NULL, 'Arial CE', 14, 700, 0, 0, 0, 255), "
                       "(2, 'G-D-2', #, 61, 2, 0, 'Člen štábu', 'Arial CE', 10, 400, 1, 1, 1, 0), "
                       "(3, 'G-D-3', #, 61, 3, 11, 'Pořadí: ', 'Times New Roman', 10, 400, 0, 0, 0, 0)"_s};
    const QString tag1 = u"Ing. Jan O'Neill, Ph.D.¶Člen štábu¶Pořadí: 1"_s;
    const QString tag2 = u"Eva Malá¶Člen štábu¶Pořadí: 2"_s;
    const QString tag3 = u"Petr Novák¶Člen štábu¶Pořadí: 3"_s;
    const QString tag4 = u"Karel Dvořák¶Člen štábu¶Pořadí: 4"_s;
    const QString tag5 = u"¶Člen štábu¶Pořadí: 5"_s;
    const struct
    {
        const char* name;
        QString assignments;
        // False leaves KpData empty, so the grid is built with cells that have no text.
        bool withTemplate;
        QString grid;
    } cases[] = {
        {"two columns: three rows, the last with an empty cell", u"nSkupiny = 500, Int003 = 2"_s, true,
         u"{%1;%2/%3;%4/%5;}"_s.arg(tag1, tag2, tag3, tag4, tag5)},
        {"three columns: two rows", u"nSkupiny = 500, Int003 = 3"_s, true,
         u"{%1;%2;%3/%4;%5;}"_s.arg(tag1, tag2, tag3, tag4, tag5)},
        {"no column count: two columns", u"nSkupiny = 500"_s, true,
         u"{%1;%2/%3;%4/%5;}"_s.arg(tag1, tag2, tag3, tag4, tag5)},
        {"a count below one: one column", u"nSkupiny = 500, Int003 = 0"_s, true,
         u"{%1/%2/%3/%4/%5}"_s.arg(tag1, tag2, tag3, tag4, tag5)},
        {"without a group: an empty row", u"Int003 = 3"_s, true, u"{;;}"_s},
        {"without template lines: a cell per resource, all empty", u"nSkupiny = 500, Int003 = 2"_s, false,
         u"{;/;/;}"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(u"DELETE FROM KpData"_s);
        if (c.withTemplate)
            Link(lines.columns, lines.rows);
        SetChapter(41, c.assignments);
        ASSERT_FALSE(Write().startsWith(u"ERROR"_s)) << m_strError.toStdString();
        const auto tables = Tables();
        ASSERT_EQ(tables.size(), 1U);
        EXPECT_EQ(TableText(*tables.front()), c.grid);
    }

    // The last case of the loop ran without a template, so the lines have to be linked again.
    Exec(u"DELETE FROM KpData"_s);
    Link(lines.columns, lines.rows);
    // The three values are centimetres: tag width, tag height and the top margin of the page.
    SetChapter(41, u"nSkupiny = 500, Des001 = '6.5', Des002 = '4', Des003 = '1.5'"_s);
    ASSERT_FALSE(Write().startsWith(u"ERROR"_s));
    const CZyrDocTable& grid = *Tables().front();
    const CZyrDocRow& row = grid.rows.front();
    EXPECT_NEAR(row.cells.front().dWidth, 6.5 * kZyrPointsPerCm, 0.01);
    EXPECT_NEAR(row.dHeight, 4 * kZyrPointsPerCm, 0.01);
    EXPECT_FALSE(row.bAllowBreak) << "a tag never breaks across pages";
    // The border is optional; an unset one counts as 0 and fails the check. Six eighths of a point
    // make 0.75 pt.
    EXPECT_EQ(row.cells.front().borders.nTop.value_or(0), 6) << "single 0.75 pt box";
    EXPECT_NEAR(Document().m_sections.back().page.dTop, 1.5 * kZyrPointsPerCm, 0.01);
    const auto& cell = row.cells.front().paragraphs;
    ASSERT_EQ(cell.size(), 3U);
    const CZyrDocCharFormat& name = cell[0].inlines.front().format;
    EXPECT_EQ(name.strFont, u"Arial"_s) << "the old central-European name is the same font";
    EXPECT_EQ(name.dSize, 14);
    EXPECT_EQ(name.bBold, true) << "weight 700";
    // The template stores an RGB number and the document an index, so the expected value goes
    // through the same conversion.
    EXPECT_EQ(name.nColorIndex, CZyrMsWord::ColorIndexOfRgb(255));
    const CZyrDocCharFormat& member = cell[1].inlines.front().format;
    EXPECT_EQ(member.bBold, false) << "weight 400";
    EXPECT_EQ(member.bItalic, true);
    EXPECT_EQ(member.bStrike, true);
    EXPECT_EQ(member.nUnderline.value_or(0), 1);
    EXPECT_EQ(cell[0].format.nAlignment, 1) << "the tags are centred";
}

// The message quotes the surname alone for a person and the unit's name for a unit, each with its
// apostrophe as stored. Of the two linked units the one with order number 1 is named, since the
// first failure ends the writing.
TEST_P(OrganisationChaptersTest, AnOfficeFailureNamesThePersonOrTheUnitBeingWritten)
{
    const struct
    {
        const char* name;
        long kind;
        QString assignments;
        SLinks links;
        // Calls the writing method of the kind directly.
        std::function<void(CTrWizWrdKp&, CRsKpObj&)> write;
        QString error;
    } cases[] = {
        {"a function and person",
         3,
         {},
         {u"nOsoby, nFunkce"_s, u"(1, 'G-D-1', #, 61, 1, 40, 200)"_s},
         [](CTrWizWrdKp& c, CRsKpObj& chapter) { c.WriteFunctionsAndPersons(chapter); },
         u"Nepodařilo se vložit funkci a osobu 'O'Neill' !"_s},
        {"a unit of the structure", 6, u"Log001 = 'A'"_s, kUnits100And103,
         [](CTrWizWrdKp& c, CRsKpObj& chapter) { c.WriteOrgStructure(chapter); },
         u"Nepodařilo se vložit org. oddělení 'Odbor d'Arc' !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(u"DELETE FROM KpData"_s);
        Link(c.links.columns, c.links.rows);
        SetChapter(c.kind, c.assignments);
        EXPECT_EQ(FailureOf(c.write), c.error);
    }
}

// Parameterised tests run only once they are instantiated with their parameters.
ZYR_INSTANTIATE_DATABASE_TESTS(OrganisationChaptersTest);

} // namespace ZYR_UNITY_ID
} // namespace
