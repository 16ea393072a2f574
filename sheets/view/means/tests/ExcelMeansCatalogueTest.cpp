/*
 * Checks the import and export of the means catalogue and its parameters by building small
 * workbooks, importing them and reading the database back as text rows. The fixture takes two
 * kinds of means from the database, and its queries join the fields with a bar and show a missing
 * value as <NULL>. Several tests import one book after another into the same node, so the expected
 * result of a case includes what the cases before it left. The round trip also needs the office
 * suite to convert the exported book.
 */
#include "framework/platform/tests/support/TestTools.h"
#include "framework/util/TextHelpers.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The catalogue of means and their parameters typed by hand into the own node; node 3 starts empty.
class ExcelMeansCatalogueTest : public ExcelRegisterSheetTest
{
protected:
    // The kinds are read from the database instead of being written into the tests, since the
    // import refuses a kind that is not in the list.
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        // A skip or fatal failure inside the base SetUp ends just that function, so without this
        // test the queries below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The kinds are the direct children of the type with this identifier. The order by name
        // keeps the choice of the two the same from run to run.
        const QStringList kinds = Rows(u"SELECT k.NazTypu FROM Typy k JOIN Typy r ON r.nTypu = k.nTypuVys "
                                       "WHERE r.gTypu = '5C37F183-C02A-4585-89A5-9CF98C552ABB' ORDER BY k.NazTypu"_s);
        // Stops here when fewer than two kinds exist; the at() calls below would otherwise read
        // past the end of the list.
        ASSERT_GE(kinds.size(), 2);
        m_kind = kinds.at(0);
        m_otherKind = kinds.at(1);
    }
    // The node's catalogue: name, kind, unit, handling unit, its coefficient in ten-thousandths,
    // auxiliary unit, user code, classification codes.
    QStringList Catalogue(long node)
    {
        // The left joins keep an item that lacks a kind, unit or code and show the gap as <NULL>.
        // The coefficient is scaled to an integer so that the text does not depend on how a
        // database prints a fraction: 1,5 reads as 15000.
        return Rows(u"SELECT p.NazProstr, t.NazTypu, m.IdeMJ, mm.IdeMJ, CAST(ROUND(p.KoefMJMan * 10000) AS INTEGER), "
                    "mp.IdeMJ, p.UzivKod, s.KodSkp, n.IdeNd, c.IdeCzCpa, o.IdeNomen FROM Prostr p "
                    "LEFT JOIN Typy t ON t.nTypu = p.nTypuProstr LEFT JOIN MJ m ON m.nMJ = p.nMJ "
                    "LEFT JOIN MJ mm ON mm.nMJ = p.nMJMan LEFT JOIN MJ mp ON mp.nMJ = p.nMJPom "
                    "LEFT JOIN Skp s ON s.nSkp = p.nSkp LEFT JOIN Nd n ON n.nNd = p.nNd "
                    "LEFT JOIN CzCpa c ON c.nCzCpa = p.nCzCpa LEFT JOIN Nomen o ON o.nNomen = p.nNomen "
                    "WHERE p.nUzlu = %1 ORDER BY p.NazProstr"_s.arg(node));
    }
    // The node's parameters: means, parameter, number in thousandths, text, note.
    QStringList Parameters(long node)
    {
        // A parameter has its number or its text filled and the other one <NULL>. Number and text
        // are part of the order because one means can hold the same parameter several times with
        // different values.
        return Rows(u"SELECT p.NazProstr, t.NazTypu, CAST(ROUND(r.HodnParNum * 1000) AS INTEGER), r.HodnParText, "
                    "r.Pozn FROM ProstrPar r JOIN Prostr p ON p.nProstr = r.nProstr "
                    "JOIN Typy t ON t.nTypu = r.nTypuPar WHERE r.nUzlu = %1 "
                    "ORDER BY p.NazProstr, t.NazTypu, r.HodnParNum, r.HodnParText"_s.arg(node));
    }
    QString CatalogueBook(const QList<QStringList>& rows)
    {
        return Book(u"katalog.xlsx"_s, u"QelProstr"_s, kCatalogueHeader, rows);
    }
    QString ParameterBook(const QList<QStringList>& rows)
    {
        return Book(u"parametry.xlsx"_s, u"QelProstrPar"_s, kParameterHeader, rows);
    }

    // The first and second kind by name, set by SetUp; two are needed so that a change of kind can
    // be seen.
    QString m_kind;
    QString m_otherKind;
    // The cells of a row are given by position, so the rows in these tests have 17 cells in this
    // order. The exported heading is compared with the same list, so a renamed or moved column
    // shows up there.
    static inline const QStringList kCatalogueHeader = {"Typ prostředku",
                                                        "Název prostředku",
                                                        "Nový název prostředku",
                                                        "MJ",
                                                        "Uživ.kód",
                                                        "Uživ.rozliš.",
                                                        "SKP",
                                                        "JKPOV",
                                                        "Kód CND",
                                                        "Kód CZ-CPA",
                                                        "Ident. nomen.",
                                                        "MJ Man",
                                                        "Koef.Man",
                                                        "Celá Man.?",
                                                        "MJ Pom",
                                                        "Koef.Pom",
                                                        "Celá Pom.?"};
    static inline const QStringList kParameterHeader = {"Název prostředku", "Parametr", "Hodnota", "Poznámka"};
    // The two parameters share the one value column of the sheet. A value of this one is stored as
    // a number, a value of the next one as text, even when the text begins with a digit as in "2
    // válce".
    static inline const QString kNumberParameter = u"Obvod [cm]"_s;
    static inline const QString kTextParameter = u"Palivo [druh]"_s;
};

// Goes from typed books to node 1, out to a file, into the empty node and out again, and compares
// the stages. A column lost on either way would differ in one of them.
TEST_P(ExcelMeansCatalogueTest, CatalogueAndParametersExportAndRecreateTheCatalogueInAnEmptyNode)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    // The apostrophe in "Stan O'Brien" shows that a name with a quote survives both the storing
    // and the later lookup. Both rows carry the user code "U1" on purpose.
    Import(CatalogueBook({
        {m_kind, "Čerpadlo", "", "ks", "U1", "A", "S1", "J1", "N1", "C1", "O1", "kg", "1,5", "A", "bal", "12", "N"},
        {m_otherKind, "Stan O'Brien", "", "kus", "U1", "", "", "", "", "", "", "", "", "", "", "", ""},
    }));
    Import(ParameterBook({
        {"Čerpadlo", kNumberParameter, "12,5", "změřeno"},
        {"Čerpadlo", kTextParameter, "nafta", ""},
    }));
    const QStringList catalogue = {u"Čerpadlo|"_s + m_kind + u"|ks|kg|15000|bal|U1|S1|N1|C1|O1"_s,
                                   u"Stan O'Brien|"_s + m_otherKind +
                                       u"|kus|<NULL>|<NULL>|<NULL>|U1|<NULL>|<NULL>|<NULL>|<NULL>"_s};
    // A fatal check, since the later steps compare with what this node holds.
    ASSERT_EQ(Catalogue(kOwnNode), catalogue) << "a shared user code is no conflict";
    const QStringList parameters = {u"Čerpadlo|Obvod [cm]|12500|<NULL>|změřeno"_s,
                                    u"Čerpadlo|Palivo [druh]|<NULL>|nafta|<NULL>"_s};
    ASSERT_EQ(Parameters(kOwnNode), parameters);

    const QList<int> tables = {CExcelExchange::kTableMeansCatalogue, CExcelExchange::kTableMeansParameters};
    EXPECT_EQ(ExportShown(tables, kOwnNode), QStringList()) << "every column is read without a warning";
    // The converted copy of the first opened book is what gets read and imported below, not the
    // book as the program wrote it.
    const QString file = Converted(m_opened.value(0), u"katalog-kancelar.xlsx"_s);
    const QList<QStringList> exported = SheetRows(file, u"QelProstr"_s, 17);
    // The heading and two items. The check is fatal because the next lines take rows 0 and 1.
    ASSERT_EQ(exported.size(), 3);
    EXPECT_EQ(exported.at(0), kCatalogueHeader);
    // The third cell, the new name, is exported empty, so importing the file again renames
    // nothing. "J1" is checked here because the catalogue query does not select that code.
    EXPECT_EQ(exported.at(1).mid(0, 12),
              (QStringList{m_kind, "Čerpadlo", "", "ks", "U1", "A", "S1", "J1", "N1", "C1", "O1", "kg"}));
    EXPECT_EQ(SheetRows(file, u"QelProstrPar"_s, 4).value(0), kParameterHeader);

    // From here imports go to the empty node, while node 1 keeps its rows as the pattern to
    // compare with.
    SetOwnNode(kEmptyNode);
    Import(file);
    EXPECT_EQ(Catalogue(kEmptyNode), Catalogue(kOwnNode));
    EXPECT_EQ(Parameters(kEmptyNode), parameters);
    // The same file once more: if a parameter were not recognised by its value, it would now be
    // listed twice.
    Import(file);
    EXPECT_EQ(Parameters(kEmptyNode), parameters) << "a second import finds every parameter by its value";
    const QString again = ExportConverted(tables, kEmptyNode, u"katalog-znovu.xlsx"_s);
    // Compares all 17 columns, including those the query leaves out, such as the coefficient of
    // the auxiliary unit.
    EXPECT_EQ(SheetRows(again, u"QelProstr"_s, 17), exported);
    EXPECT_EQ(SheetRows(again, u"QelProstrPar"_s, 4), SheetRows(file, u"QelProstrPar"_s, 4));
}

// The cases run in order on one item, each starting from what the previous one stored. The third
// case therefore still has the other kind set by the second, although its own kind cell is empty.
TEST_P(ExcelMeansCatalogueTest, CatalogueRowsKeepAnEmptyKindAndStoreCoefficientsAndUnitsAsTyped)
{
    // Starts with the coefficient 2, so that the 1.5 of the first case is a visible change.
    Import(CatalogueBook({{m_kind, "Čerpadlo", "", "ks", "", "", "", "", "", "", "", "kg", "2", "", "", "", ""}}));
    const struct
    {
        const char* what;
        QStringList row;
        // The five fields after the name: kind, unit, handling unit, coefficient in
        // ten-thousandths, auxiliary unit. The typed 1,23456 is expected back as 12346.
        QString stored;
    } cases[] = {
        {"an empty kind keeps the kind, a point reads as a comma",
         {"", "Čerpadlo", "", "ks", "", "", "", "", "", "", "", "kg", "1.5", "", "", "", ""},
         m_kind + u"|ks|kg|15000|<NULL>"_s},
        {"five decimals are rounded to four",
         {m_otherKind, "Čerpadlo", "", "ks", "", "", "", "", "", "", "", "kg", "1,23456", "", "", "", ""},
         m_otherKind + u"|ks|kg|12346|<NULL>"_s},
        {"an empty handling unit and coefficient leave the item without them",
         {"", "Čerpadlo", "", "ks", "", "", "", "", "", "", "", "", "", "", "bal", "", ""},
         m_otherKind + u"|ks|<NULL>|<NULL>|bal"_s},
        {"the new name renames",
         {"", "Čerpadlo", "Čerpadlo velké", "kg", "", "", "", "", "", "", "", "", "", "", "", "", ""},
         m_otherKind + u"|kg|<NULL>|<NULL>|<NULL>"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Import(CatalogueBook({c.row}));
        const QStringList catalogue = Catalogue(kOwnNode);
        // Still one item, so the row changed the existing means and did not add a second one.
        ASSERT_EQ(catalogue.size(), 1);
        // Sections 1 to 5 leave out the name, which the last case changes; the name is checked
        // after the loop.
        EXPECT_EQ(catalogue.at(0).section(u'|', 1, 5), c.stored);
    }
    // The auxiliary unit "bal" of the third case is gone after the fourth, whose cell is empty,
    // while the kind stayed: an empty cell clears a unit but not a kind.
    EXPECT_EQ(Catalogue(kOwnNode).value(0).section(u'|', 0, 0), u"Čerpadlo velké"_s);
}

// Each bad row must give its own message, leave the catalogue, the units and the parameters as
// they were, and not stop the good row that follows it.
TEST_P(ExcelMeansCatalogueTest, BadRowsFailAloneWithTheirTextsAndStoreNothingOfThemselves)
{
    // One character over the limit of 255 that the expected messages name.
    const QString longName(256, u'x');
    const QString longUnit(256, u'm');
    const QList<QStringList> good = {{"", "Stan", "", "ks", "", "", "", "", "", "", "", "", "", "", "", "", ""}};
    const struct
    {
        const char* what;
        // Chooses the sheet the row is typed into: true for the parameters, false for the
        // catalogue.
        bool parameters;
        QStringList row;
        QString message;
    } cases[] = {
        {"a kind that is not in the list",
         false,
         {"Neznámý typ", "Čerpadlo", "", "ks", "", "", "", "", "", "", "", "", "", "", "", "", ""},
         u"Hodnota 'Neznámý typ' není pro typ přípustná !"_s},
        {"a means name too long",
         false,
         {"", longName, "", "ks", "", "", "", "", "", "", "", "", "", "", "", "", ""},
         u"Délka '%1' ve sloupci 'Název prostředku' smí být maximálně 255 znaků !"_s.arg(ZyrQuotedValue(longName))},
        {"a coefficient that is no number",
         false,
         {"", "Čerpadlo", "", "ks", "", "", "", "", "", "", "", "kg", "1,5x", "", "", "", ""},
         u"Hodnota '1,5x' ve sloupci 'Koef.Man' není číslo !"_s},
        {"a handling unit with a blank around it",
         false,
         {"", "Čerpadlo", "", "ks", "", "", "", "", "", "", "", " kg", "", "", "", "", ""},
         u"Délka ' kg' ve sloupci 'MJ Man' smí být maximálně "_s},
        {"an auxiliary unit too long",
         false,
         {"", "Čerpadlo", "", "ks", "", "", "", "", "", "", "", "", "", "", longUnit, "", ""},
         u"Délka '%1' ve sloupci 'MJ Pom' smí být maximálně 255 znaků !"_s.arg(ZyrQuotedValue(longUnit))},
        {"a parameter that is not in the list",
         true,
         {"Stan", "Neznámý parametr", "2", ""},
         u"Hodnota 'Neznámý parametr' není pro typ přípustná !"_s},
    };
    // The good item is stored before the loop, so importing it again beside a bad row changes
    // nothing and the lists before and after can be compared directly.
    Import(CatalogueBook(good));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList catalogue = Catalogue(kOwnNode);
        // Units are compared too, since a refused row that names a new unit could leave that unit
        // behind even though its item was not stored.
        const QStringList units = Rows(u"SELECT IdeMJ FROM MJ WHERE nUzlu = 1 ORDER BY IdeMJ"_s);
        // Set anew for each case, so that an answer used by one import is there again for the
        // next.
        Product().m_messages.m_answers = {true};
        // The bad row stands before the good one, so the good one is stored only if the import
        // carries on after the failure.
        const QString shown =
            Import(c.parameters ? ParameterBook({c.row}) : CatalogueBook({c.row, good.at(0)})).join(u'\n');
        // Tests for a part of the text because the expected message may be cut short: the one for
        // " kg" ends before the number of characters.
        EXPECT_TRUE(shown.contains(c.message)) << shown.toStdString();
        // A parameter book holds just the bad row, so the count of one stored row out of two is
        // expected of the catalogue alone.
        EXPECT_TRUE(c.parameters || shown.contains(u"počet řádků: 1 z 2"_s)) << "the good row is stored";
        EXPECT_EQ(Catalogue(kOwnNode), catalogue);
        EXPECT_EQ(Rows(u"SELECT IdeMJ FROM MJ WHERE nUzlu = 1 ORDER BY IdeMJ"_s), units);
        EXPECT_EQ(Parameters(kOwnNode), QStringList());
    }
}

// A row is matched by means, parameter and value together; the note is not part of the match. So
// "2,0" finds the row of "2" and replaces its note, while "3" matches nothing and is added beside
// it.
TEST_P(ExcelMeansCatalogueTest, ParametersAreFoundByTheirValueSoThatAChangedValueAddsARow)
{
    Import(CatalogueBook({{"", "Stan", "", "ks", "", "", "", "", "", "", "", "", "", "", "", "", ""}}));
    // The expected list is the whole content after the case, so it grows from one row to four.
    const struct
    {
        const char* what;
        QStringList row;
        QStringList stored;
    } cases[] = {
        {"a number", {"Stan", kNumberParameter, "2", "první"}, {u"Stan|Obvod [cm]|2000|<NULL>|první"_s}},
        {"the same number written otherwise finds the row",
         {"Stan", kNumberParameter, "2,0", "druhá"},
         {u"Stan|Obvod [cm]|2000|<NULL>|druhá"_s}},
        {"another number adds a row",
         {"Stan", kNumberParameter, "3", ""},
         {u"Stan|Obvod [cm]|2000|<NULL>|druhá"_s, u"Stan|Obvod [cm]|3000|<NULL>|<NULL>"_s}},
        {"a text parameter keeps the text",
         {"Stan", kTextParameter, "2 válce", ""},
         {u"Stan|Obvod [cm]|2000|<NULL>|druhá"_s, u"Stan|Obvod [cm]|3000|<NULL>|<NULL>"_s,
          u"Stan|Palivo [druh]|<NULL>|2 válce|<NULL>"_s}},
        {"a parameter of a means the catalogue lacks adds the means",
         {"Vůz", kTextParameter, "nafta", ""},
         {u"Stan|Obvod [cm]|2000|<NULL>|druhá"_s, u"Stan|Obvod [cm]|3000|<NULL>|<NULL>"_s,
          u"Stan|Palivo [druh]|<NULL>|2 válce|<NULL>"_s, u"Vůz|Palivo [druh]|<NULL>|nafta|<NULL>"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Import(ParameterBook({c.row}));
        EXPECT_EQ(Parameters(kOwnNode), c.stored);
    }
}

// All rows come in one import, so a match has to be found among rows that the same sheet stored a
// moment earlier, not just among those present before it.
TEST_P(ExcelMeansCatalogueTest, LaterRowsOfOneSheetFindTheParametersAndMeansEarlierRowsStored)
{
    Import(CatalogueBook({{"", "Stan", "", "ks", "", "", "", "", "", "", "", "", "", "", "", "", ""}}));
    // By value, 12,5 and 12,50 and 12,499999 are expected to meet in one row, and so are -1 and
    // -1,000, while 0 and 0,001 stay apart. Names and text values match whatever their capitals.
    const QString shown = Import(ParameterBook({
                                     {"Stan", kNumberParameter, "2", "první"},
                                     {"STAN", kNumberParameter, "2,0", "druhá"},
                                     {"Kolo", kTextParameter, "nafta", ""},
                                     {"KOLO", kTextParameter, "NAFTA", "x"},
                                     {"kolo", kNumberParameter, "12,5", ""},
                                     {"Kolo", kNumberParameter, "12,50", "y"},
                                     {"Kolo", kNumberParameter, "12,499999", "v"},
                                     {"Kolo", kNumberParameter, "-1", ""},
                                     {"Kolo", kNumberParameter, "0", "z"},
                                     {"KOLO", kNumberParameter, "-1,000", "w"},
                                     {"Kolo", kNumberParameter, "0,001", ""},
                                 }))
                              .join(u'\n');
    // Rows that update an earlier one count as stored too, so eleven are reported although six
    // parameters remain.
    EXPECT_TRUE(shown.contains(u"počet řádků: 11 z 11"_s)) << shown.toStdString();
    // The note of the last matching row wins: "v" for 12500 and "w" for -1000. A matched text
    // takes the later spelling as well, so "nafta" ends as "NAFTA".
    EXPECT_EQ(Parameters(kOwnNode), (QStringList{
                                        u"Kolo|Obvod [cm]|-1000|<NULL>|w"_s,
                                        u"Kolo|Obvod [cm]|0|<NULL>|z"_s,
                                        u"Kolo|Obvod [cm]|1|<NULL>|<NULL>"_s,
                                        u"Kolo|Obvod [cm]|12500|<NULL>|v"_s,
                                        u"Kolo|Palivo [druh]|<NULL>|NAFTA|x"_s,
                                        u"Stan|Obvod [cm]|2000|<NULL>|druhá"_s,
                                    }));
    // The means keeps the spelling of the row that added it, although "KOLO" and "kolo" follow.
    EXPECT_EQ(Rows(u"SELECT NazProstr FROM Prostr WHERE nUzlu = 1 ORDER BY NazProstr"_s),
              (QStringList{u"Kolo"_s, u"Stan"_s}))
        << "the means the third row added is found by the later rows";
}

// The TEST_P bodies above run only for the parameters that an instantiation supplies.
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelMeansCatalogueTest);

} // namespace ZYR_UNITY_ID
} // namespace
