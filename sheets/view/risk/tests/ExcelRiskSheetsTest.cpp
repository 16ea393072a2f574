/*
 * Sends a whole risk analysis through import, export and a second import, then checks the choice
 * of one processor, refused rows, renames and the split description. The cases start from an
 * import of their own, mostly of kRiskBook. Some pick its sheets by position and fill cells by
 * column number, so the order of sheets and headers there matters to the code below. The fixture
 * works through the wizard's command with the exchange callback installed in SetUp.
 */
#include "codelists/RsTpOpa.h"
#include "framework/platform/tests/support/TestTools.h"
#include "framework/util/TextHelpers.h"
#include "sheets/view/base/tests/ExcelWorkbookTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Has to differ from the own node, which is exported first, and to agree with the literal 3 in the
// insert of SetUp and in the query for persons.
constexpr long kEmptyNode = 3;

// The risk analysis of a node as a workbook fills it: every code list, two processors with a
// threat of one name each, the causes and consequences of the threats.
const QList<STypedSheet> kRiskBook = {
    {.name = u"QelZkr"_s,
     .header = {"Zkratka", "Nová zkratka", "Význam zkratky"},
     .rows = {{"HZS", "", "Hasičský záchranný sbor"}, {"PČR", "", "Policie České republiky"}}},
    {.name = u"QelNsrk"_s,
     .header = {"Ident. NSRK", "Nový ident. NSRK", "Popis opatření", "Schvaluje,nařizuje", "Zprac.kat.listu", "Provádí",
                "Spolupracuje", "Právní normy", "Stav", "NCRS", "Poznámka", "Poř.", "Skup."},
     .rows = {{"1.1.1.", "", "Evakuace obyvatel", "Hejtman", "KÚ", "HZS", "PČR", "Zákon 240/2000", "Platí", "N1",
               "Jen za povodní", "1", "A"}}},
    {.name = u"QelRizMista"_s,
     .header = {"Název místa vzniku", "Nový název místa vzniku", "Název skupiny míst vzniku", "Název budovy (areálu)",
                "Ohrož.plocha[m2]", "Název mapového bodu", "Název mapového úseku", "Název mapové plochy"},
     .rows = {{"Areál chemičky", "", "Průmysl", "Budova A", "12,5", "Bod 1", "Úsek 1", "Plocha 1"},
              {"Nádrž", "", "", "", "", "", "", ""}}},
    {.name = u"QelPriciny"_s, .header = {"Název příčiny", "Nový název příčiny"}, .rows = {{"Déšť", ""}, {"Vítr", ""}}},
    {.name = u"QelDuslSkup"_s,
     .header = {"Název skupiny důsledků", "Nový název skupiny důsledku", "Pořadí skupiny"},
     .rows = {{"Škody na majetku", "", "1"}, {"Zranění", "", ""}}},
    {.name = u"QelDusledky"_s,
     .header = {"Název důsledku", "Nový název důsledku", "Název skupiny důsledků", "Průměrný dopad"},
     .rows = {{"Zatopení", "", "Škody na majetku", "2,5"}}},
    {.name = u"QelRizHodn"_s,
     .header = {"Úroveň rizika roční >", "Nová úroveň rizika roční >", "Úroveň rizika denní >", "Index rizika",
                "Hodnocení rizika pro důsledky", "Hodnocení rizika pro ohrožení", "Hodnocení rizika pro místa"},
     .rows = {{"10", "", "0,027", "1", "Vysoké", "Vysoké ohrožení", "Vysoké místo"},
              {"100", "", "0.274", "2", "Extrémní", "Extrémní ohrožení", "Extrémní místo"}}},
    {.name = u"QelKoefDopad"_s,
     .header = {"Název koeficientu dopadu", "Nový název koeficientu dopadu", "Typ koeficientu", "Hodnota",
                "Skupina koeficientů"},
     .rows = {{"Hustota", "", "Násobící", "1,5", "Skupina A"}, {"Ochrana", "", "Dělící", "2", "Skupina A"}}},
    {.name = u"QelMnoRok"_s,
     .header = {"Název roční četnosti", "Nový název roční četnosti", "Roční četnost"},
     .rows = {{"Jednou za 10 let", "", "0,1"}}},
    {.name = u"QelOhrozSkup"_s,
     .header = {"Název skupiny ohrožení", "Nový název skupiny ohrožení", "Pořadí skupiny"},
     .rows = {{"Přírodní", "", "1"}}},
    {.name = u"QelOhrozeni"_s,
     .header = {"Název ohrožení",
                "Nový název ohrožení",
                "Ident. ohrož.",
                "Název organizace zpracovatele",
                "Název zpracovatele",
                "Typový plán",
                "Název místa vzniku",
                "Název skupiny ohrožení",
                "Ohrož.plocha[m2]",
                "Název mapové plochy",
                "Roční četnost",
                "Název roční četnosti",
                "Násobící koeficientu dopadu",
                "Dělící koeficientu dopadu",
                "Přijím. op.",
                "Ident. opatření",
                "Název záchranného opatření",
                "Název organizace osoby",
                "Ident.os.",
                "Příjmení",
                "Jméno"},
     .rows = {{"Povodeň",
               "",
               "T1",
               "Alfa",
               "Zpr A",
               "02.01 Povodně velkého rozsahu",
               "Areál chemičky",
               "Přírodní",
               "1000",
               "Zátopa",
               "0,1",
               "Jednou za 10 let",
               "Hustota",
               "Ochrana",
               "A",
               "OP1",
               "Evakuace",
               "Alfa",
               "O1",
               "Novák",
               "Jan"},
              {"Povodeň", "", "T2", "Beta", "Zpr B", "", "", "", "", "", "", "", "", "", "N", "", "", "", "", "", ""}}},
    {.name = u"QelOhrozPric"_s,
     .header = {"Název ohrožení", "Název příčiny", "Název organizace zpracovatele", "Název zpracovatele",
                "Pravd. příčiny", "Přijím. op.", "Ident. opatření", "Název preventivního o opatření"},
     .rows = {{"Povodeň", "Déšť", "Alfa", "Zpr A", "0,5", "A", "OP2", "Hráze"},
              {"Povodeň", "Vítr", "Beta", "Zpr B", "", "N", "", ""}}},
    {.name = u"QelOhrozDusl"_s,
     .header = {"Název ohrožení", "Název důsledku", "Název organizace zpracovatele", "Název zpracovatele",
                "Dopad zadaný", "Dopad vypoč.", "Násobící koeficientu dopadu", "Dělící koeficientu dopadu",
                "Zad. z násl. ohrož.?", "Přijím. op.", "Ident. opatření", "Název likvidačního opatření"},
     .rows = {{"Povodeň", "Zatopení", "Alfa", "Zpr A", "2,5", "1,875", "Hustota", "Ochrana", "N", "A", "OP3",
               "Odčerpání"}}},
};

// Has to cover the sheets of kRiskBook, thirteen in both lists, because SheetLines reports a typed
// sheet that the export lacks.
const QList<int> kRiskTables = {
    CExcelExchange::kTableAbbreviations,
    CExcelExchange::kTableTypicalMeasures,
    CExcelExchange::kTablePlacesOfOrigin,
    CExcelExchange::kTableCauses,
    CExcelExchange::kTableConsequenceGroups,
    CExcelExchange::kTableConsequences,
    CExcelExchange::kTableRiskBands,
    CExcelExchange::kTableImpactCoefficients,
    CExcelExchange::kTableYearlyFrequencies,
    CExcelExchange::kTableThreatGroups,
    CExcelExchange::kTableThreats,
    CExcelExchange::kTableThreatCauses,
    CExcelExchange::kTableThreatConsequences,
};

// The risk sheets exchanged through the program's own sheets; node 3 starts empty.
class ExcelRiskSheetsTest : public ExcelWorkbookTest
{
protected:
    void SetUp() override
    {
        ExcelWorkbookTest::SetUp();
        // A skip or fatal failure in the base only ends the base's SetUp. Without this check the
        // insert below would run against a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        CTrWizPren::SetWorkbookExchange(&CExcelExchange::RunWorkbook);
        // Inserted only when absent, so a database that already holds node 3 does not get a second
        // one.
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) SELECT 3, 'U-3', 'Prázdný uzel' "
             "WHERE NOT EXISTS (SELECT 1 FROM Uzle WHERE nUzlu = 3)"_s);
    }
    // An import writes into the own node, so changing it sends the next import to another node.
    void SetOwnNode(long node) { Product().TestCore().TestParam().m_nOwnNode = node; }

    // The workbook export of the risk sheets for the node, restricted to the processor when one
    // is given; the workbook handed over.
    QString ExportRisk(long node, long processor = -1)
    {
        CTrWizPrenChoice choice;
        choice.direction = 0;
        choice.exportMode = 3;
        choice.excelNode = node;
        choice.excelProcessor = processor;
        for (const int sheet : kRiskTables)
            choice.excelSheets.append(CTrWizPrenChoice::SExcelSheet{.number = sheet});
        // Emptied first, so the size check counts this export alone even when a test exports
        // several times.
        m_opened.clear();
        RunCommand(choice);
        EXPECT_EQ(m_opened.size(), 1);
        // When nothing was handed over, value(0) gives an empty string; the failed expectation is
        // then reported without reading past the end of the list.
        return m_opened.value(0);
    }
    // Every sheet of the workbook as "name: cell|cell..." lines, the header included.
    static QStringList SheetLines(const QString& file)
    {
        CZyrWorkbook book;
        EXPECT_TRUE(CZyrWorkbookXlsx::Read(file, book));
        QStringList lines;
        // Goes by the typed sheets and not by the workbook's, which fixes the order of the lines;
        // a sheet the workbook has in addition goes unnoticed.
        for (const STypedSheet& typed : kRiskBook) {
            const CZyrWorksheet* sheet = SheetOf(book, typed.name);
            EXPECT_TRUE(sheet) << typed.name.toStdString();
            // EXPECT_TRUE does not leave the function, so a missing sheet has to be passed over
            // here; the remaining sheets are still collected.
            if (!sheet)
                continue;
            // The width comes from the typed header, so empty cells at the end keep their
            // separators: the cause Déšť gives "QelPriciny: Déšť|".
            for (const QStringList& row : Cells(*sheet, int(typed.header.size())))
                lines << typed.name + u": "_s + row.join(u'|');
        }
        return lines;
    }
    QString Count(const QString& table, long node)
    {
        // The table name goes into the SQL as it is, so only fixed names such as those in Counts
        // belong here.
        return Rows(u"SELECT COUNT(*) FROM %1 WHERE nUzlu = %2"_s.arg(table).arg(node)).value(0);
    }
    // The number of rows of every risk table of the node.
    QStringList Counts(long node)
    {
        // An entry reads like "Zkr=2", so a failed comparison names its table. Zpr, Osoby and
        // AnPrj have no sheet in kRiskBook; they are counted to catch records made through the
        // references of other rows.
        QStringList counts;
        for (const char* table : {"Zkr", "TpOpa", "RizMista", "Priciny", "DuslSkup", "Dusledky", "RizHodn", "KoefDopad",
                                  "MnoRok", "OhrozSkup", "Ohrozeni", "OhrozPric", "OhrozDusl", "Zpr", "Osoby", "AnPrj"})
            counts << QLatin1StringView(table) + u"="_s + Count(QLatin1StringView(table), node);
        return counts;
    }
};

// The lines of the typed workbook as an export shows them.
QStringList TypedLines()
{
    // Uses the form of SheetLines, header line first, so that the two lists compare directly.
    // Values that change on the way are replaced in the test.
    QStringList lines;
    for (const STypedSheet& typed : kRiskBook) {
        lines << typed.name + u": "_s + typed.header.join(u'|');
        for (const QStringList& row : typed.rows)
            lines << typed.name + u": "_s + row.join(u'|');
    }
    return lines;
}

TEST_P(ExcelRiskSheetsTest, TheRiskAnalysisOfANodeTravelsThroughAWorkbookIntoAnEmptyNode)
{
    // The conversion below needs this external program, so the case cannot run without it.
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    Import(Book(u"riziko.xlsx"_s, kRiskBook));
    // The converted file is the one read here and also the one imported into the empty node later.
    const QString file = Converted(ExportRisk(kOwnNode), u"uzel1.xlsx"_s);
    const QStringList exported = SheetLines(file);
    // The replacements below find a line by its exact text. If a typed row changes, indexOf gives
    // -1, which is no valid position for replace, so the literal has to change with the row.
    QStringList expected = TypedLines();
    // What the registers add: the next order of a group, the default type plan; a flag that is
    // not "A" shows empty.
    expected.replace(expected.indexOf(u"QelDuslSkup: Zranění||"_s), u"QelDuslSkup: Zranění||2"_s);
    // Two cells differ from the typed row: the type plan, typed empty, is filled in, and the N of
    // the flag column is gone. The identifier T2 and the processor stay as typed.
    expected.replace(expected.indexOf(u"QelOhrozeni: Povodeň||T2|Beta|Zpr B||||||||||N||||||"_s),
                     u"QelOhrozeni: Povodeň||T2|Beta|Zpr B|NE. Nelze zařadit do typového plánu|||||||||||||||"_s);
    expected.replace(expected.indexOf(u"QelOhrozPric: Povodeň|Vítr|Beta|Zpr B||N||"_s),
                     u"QelOhrozPric: Povodeň|Vítr|Beta|Zpr B||||"_s);
    // Typed with a point and shown with a comma. The band of 10 was typed as 0,027, so the import
    // has to take both decimal marks.
    expected.replace(expected.indexOf(u"QelRizHodn: 100||0.274|2|Extrémní|Extrémní ohrožení|Extrémní místo"_s),
                     u"QelRizHodn: 100||0,274|2|Extrémní|Extrémní ohrožení|Extrémní místo"_s);
    expected.replace(
        expected.indexOf(u"QelOhrozDusl: Povodeň|Zatopení|Alfa|Zpr A|2,5|1,875|Hustota|Ochrana|N|A|OP3|Odčerpání"_s),
        u"QelOhrozDusl: Povodeň|Zatopení|Alfa|Zpr A|2,5|1,875|Hustota|Ochrana||A|OP3|Odčerpání"_s);
    EXPECT_EQ(exported, expected);
    // Zátopa comes from the threat sheet and the other three from the place sheet. Both areas get
    // 2, the point 0 and the segment 1, although the rows give nothing but names.
    EXPECT_EQ(Rows(u"SELECT NazShp, KodMapObj FROM Shp WHERE nUzlu = 1 ORDER BY NazShp"_s),
              QStringList({u"Bod 1|0"_s, u"Plocha 1|2"_s, u"Úsek 1|1"_s, u"Zátopa|2"_s}))
        << "a map object made through a reference has the kind of that reference";
    // OP1 is named by the threat, OP2 by its cause and OP3 by its consequence. None of these rows
    // says whose the measure is; they only name Zpr A as the threat's processor.
    EXPECT_EQ(Rows(u"SELECT a.IdeAnPrj, z.NazZpr FROM AnPrj a JOIN Zpr z ON z.nZpr = a.nZpr ORDER BY a.IdeAnPrj"_s),
              QStringList({u"OP1|Zpr A"_s, u"OP2|Zpr A"_s, u"OP3|Zpr A"_s}))
        << "a new measure is the threat's processor's";
    // Both rows carry the same threat name, so the processor's name gives the query a fixed order.
    // The second threat was typed without a frequency, hence its null.
    EXPECT_EQ(Rows(u"SELECT o.NazOhrozeni, z.NazZpr, g.NazOrg, o.PravdOhrozeni FROM Ohrozeni o JOIN Zpr z ON z.nZpr = "
                   "o.nZpr JOIN Org g ON g.nOrg = z.nOrg ORDER BY z.NazZpr"_s),
              QStringList({u"Povodeň|Zpr A|Alfa|0.000273790326"_s, u"Povodeň|Zpr B|Beta|<NULL>"_s}))
        << "one name under two processors is two threats";

    // From here on the second node is the own one. Equal counts show that the import also made the
    // processors, persons and measures that the rows merely name.
    SetOwnNode(kEmptyNode);
    Import(file);
    EXPECT_EQ(Counts(kEmptyNode), Counts(kOwnNode));
    // The condition on the node is needed because the first node holds the same person.
    EXPECT_EQ(Rows(u"SELECT p.Prijmeni, g.NazOrg FROM Osoby p JOIN Org g ON g.nOrg = p.nOrg WHERE p.nUzlu = 3"_s),
              QStringList{u"Novák|Alfa"_s});
    // Compared with the first export and not with the typed rows: values added on the way, such as
    // the order 2 of the group Zranění, have to survive the second pass unchanged.
    EXPECT_EQ(SheetLines(Converted(ExportRisk(kEmptyNode), u"uzel3.xlsx"_s)), exported)
        << "the same rows, decimals included";
}

TEST_P(ExcelRiskSheetsTest, AProcessorChosenForTheExportKeepsOnlyItsThreats)
{
    Import(Book(u"riziko.xlsx"_s, kRiskBook));
    // The key is given out by the database, so it is looked up by the processor's name.
    const QString processor = Rows(u"SELECT nZpr FROM Zpr WHERE NazZpr = 'Zpr B'"_s).value(0);
    QStringList lines;
    // Reads the exported file directly, without Converted, so this case does not need the office
    // suite.
    for (const QString& line : SheetLines(ExportRisk(kOwnNode, processor.toLong()))) {
        // Keeps the data rows of the threats, their causes and their consequences. The prefix
        // QelOhroz also fits the group sheet, which the second condition takes out; the third
        // drops the header lines, since all three headers contain that column title.
        if (line.startsWith(u"QelOhroz"_s) && !line.startsWith(u"QelOhrozSkup"_s) &&
            !line.contains(u"Název ohrožení"_s))
            lines << line;
    }
    // Zpr B has one threat with one cause and no consequence, so QelOhrozDusl adds no line.
    EXPECT_EQ(lines,
              QStringList({u"QelOhrozeni: Povodeň||T2|Beta|Zpr B|NE. Nelze zařadit do typového plánu|||||||||||||||"_s,
                           u"QelOhrozPric: Povodeň|Vítr|Beta|Zpr B||||"_s}));
    // Only the threat of Zpr A has the cause Déšť, so its presence shows that the code list
    // ignores the chosen processor.
    EXPECT_TRUE(SheetLines(ExportRisk(kOwnNode, processor.toLong())).contains(u"QelPriciny: Déšť|"_s))
        << "the code lists are not restricted";
}

// A bad row refuses itself with its text; answered No, nothing of the workbook stays.
TEST_P(ExcelRiskSheetsTest, ABadRowIsRefusedWithItsTextAndNoLeavesTheDatabaseAsItWas)
{
    // The rows below refer to records made here, such as the processors, the threat Povodeň and
    // the consequence Zatopení.
    Import(Book(u"riziko.xlsx"_s, kRiskBook));
    // One character more than the 255 that the expected message allows.
    const QString longName(256, u'x');
    // Builds a row of 21 cells with name, organisation and processor filled, then overwrites one
    // or two cells by column number: 5 is the type plan, 10 the frequency, 15 the measure's
    // identifier, 17 to 19 the person's organisation, identifier and surname. A column2 of 0 means
    // no second value, so the name cannot be set that way.
    const auto threat = [](const QString& name, int column, const QString& value, int column2 = 0,
                           const QString& value2 = QString()) {
        QStringList row = {name, "", "", "Alfa", "Zpr A", "", "", "", "", "", "",
                           "",   "", "", "",     "",      "", "", "", "", ""};
        row[column] = value;
        if (column2)
            row[column2] = value2;
        return row;
    };
    // Taken by position: 10 to 12 are the threats, their causes and their consequences, 7 the
    // impact coefficients. A sheet inserted before them shifts these numbers.
    const STypedSheet& threats = kRiskBook[10];
    const STypedSheet& causes = kRiskBook[11];
    const STypedSheet& consequences = kRiskBook[12];
    const STypedSheet& coefficients = kRiskBook[7];
    // The helper wants a column to overwrite, so the name is written over itself. The good rows
    // would each add a record if they stayed, such as the threat Vichřice or a first consequence
    // under Zpr B, and Counts would show it.
    const QStringList goodThreat = threat(u"Vichřice"_s, 0, u"Vichřice"_s);
    const QStringList goodCause = {"Povodeň", "Mráz", "Alfa", "Zpr A", "", "", "", ""};
    const QStringList goodConsequence = {"Povodeň", "Zatopení", "Beta", "Zpr B", "", "", "", "", "", "", "", ""};
    const QStringList goodCoefficient = {"Teplota", "", "Násobící", "2", ""};
    // Each sheet's bad row is followed by a good one, which No leaves out.
    const struct
    {
        const char* label;
        STypedSheet sheet;
        QString message;
    } cases[] = {
        {"a measure identifier without its name",
         {threats.name, threats.header, {threat(u"Požár"_s, 15, u"OP9"_s), goodThreat}},
         u"Pokud je při vkládání ohrožení vyplněn identifikátor opatření, musí být vyplněn také název opatření !"_s},
        {"a cause's measure identifier without its name",
         {causes.name, causes.header, {{"Povodeň", "Mráz", "Alfa", "Zpr A", "", "", "OP9", ""}, goodCause}},
         u"Pokud je při vkládání příčin ohrožení vyplněn identifikátor opatření, musí být vyplněn také název "
         "opatření !"_s},
        {"a consequence's measure identifier without its name",
         {consequences.name,
          consequences.header,
          {{"Povodeň", "Zatopení", "Beta", "Zpr B", "", "", "", "", "", "", "OP9", ""}, goodConsequence}},
         u"Pokud je při vkládání důsledků ohrožení vyplněn identifikátor opatření, musí být vyplněn také název "
         "opatření !"_s},
        {"a person without organisation",
         {threats.name, threats.header, {threat(u"Požár"_s, 19, u"Dvořák"_s), goodThreat}},
         u"Při vkládání odpovědné osoby musí být vyplněn název organizace !"_s},
        {"a person without identifier",
         {threats.name, threats.header, {threat(u"Požár"_s, 17, u"Alfa"_s, 19, u"Dvořák"_s), goodThreat}},
         u"Při vkládání odpovědné osoby musí být vyplněn identifikátor osoby !"_s},
        {"a person without surname",
         {threats.name, threats.header, {threat(u"Požár"_s, 17, u"Alfa"_s, 18, u"O7"_s), goodThreat}},
         u"Při vkládání odpovědné osoby musí být vyplněno příjmení osoby !"_s},
        {"an unknown type plan",
         {threats.name, threats.header, {threat(u"Požár"_s, 5, u"Neznámý plán"_s), goodThreat}},
         u"Hodnota 'Neznámý plán' není pro typ přípustná !"_s},
        {"a threat's frequency that is no number",
         {threats.name, threats.header, {threat(u"Požár"_s, 10, u"mnoho"_s), goodThreat}},
         u"Hodnota 'mnoho' ve sloupci 'Roční četnost' není číslo !"_s},
        {"a threat name too long",
         {threats.name, threats.header, {threat(longName, 2, u"T9"_s), goodThreat}},
         u"Délka '%1' ve sloupci 'Název ohrožení' smí být maximálně 255 znaků !"_s.arg(ZyrQuotedValue(longName))},
        {"a coefficient kind in small letters",
         {coefficients.name, coefficients.header, {{"Teplota", "", "násobící", "2", ""}, goodCoefficient}},
         u"Nebyl zadán správný typ koeficientu (Násobící, Dělící) !"_s},
        {"a coefficient that is no number",
         {coefficients.name, coefficients.header, {{"Teplota", "", "Násobící", "mnoho", ""}, goodCoefficient}},
         u"Hodnota 'mnoho' ve sloupci 'Hodnota' není číslo !"_s},
        {"a frequency that is no number",
         {kRiskBook[8].name, kRiskBook[8].header, {{"Často", "", "mnoho"}, {"Často", "", "5"}}},
         u"Hodnota 'mnoho' ve sloupci 'Roční četnost' není číslo !"_s},
        {"a risk band that is no number",
         {kRiskBook[6].name,
          kRiskBook[6].header,
          {{"hodně", "", "1", "3", "A", "B", "C"}, {"1000", "", "2,738", "3", "A", "B", "C"}}},
         u"Hodnota 'hodně' ve sloupci 'Úroveň rizika roční >' není číslo !"_s},
    };
    // The cases share one database, so the counts are taken anew before each import. They reveal
    // added or removed rows, not changed values.
    for (const auto& c : cases) {
        const QStringList before = Counts(kOwnNode);
        // Has to be in place before the import asks its question, and is renewed for each case.
        Product().m_messages.m_answers = {false};
        const QString shown = Import(Book(u"chyba.xlsx"_s, {c.sheet})).join(u'\n');
        // The shown messages are joined and searched, so further text around the expected one does
        // not fail the case.
        EXPECT_TRUE(shown.contains(c.message)) << c.label << ": " << shown.toStdString();
        EXPECT_EQ(Counts(kOwnNode), before) << c.label;
    }
}

// A row finds its record by the old name, the old identifier or the threshold as a number; the
// new one renames it.
TEST_P(ExcelRiskSheetsTest, RowsFindTheirRecordsByTheOldKeyAndTheNewOneRenames)
{
    Import(Book(u"riziko.xlsx"_s, kRiskBook));
    // Rows take effect in their order: the first cause row turns Déšť into Liják, so the second no
    // longer finds Déšť and adds it. The last sheet names a processor and an organisation that the
    // first workbook does not contain.
    Import(Book(u"zmeny.xlsx"_s,
                {{.name = u"QelZkr"_s, .header = kRiskBook[0].header, .rows = {{"HZS", "HZS ČR", "Hasiči"}}},
                 {.name = u"QelPriciny"_s, .header = kRiskBook[3].header, .rows = {{"Déšť", "Liják"}, {"Déšť", ""}}},
                 {.name = u"QelRizHodn"_s,
                  .header = kRiskBook[6].header,
                  .rows = {{"10,0", "20", "0,055", "1", "Vyšší", "Vyšší", "Vyšší"}}},
                 {.name = u"QelOhrozPric"_s,
                  .header = kRiskBook[11].header,
                  .rows = {{"Povodeň", "Vítr", "Gama", "Zpr C", "", "", "", "Pytle"}}}}));
    // One row changes both the abbreviation and its meaning. PČR is not in the second workbook and
    // stays as it was.
    EXPECT_EQ(Rows(u"SELECT IdeZkr, NazZkr FROM Zkr WHERE nUzlu = 1 ORDER BY IdeZkr"_s),
              QStringList({u"HZS ČR|Hasiči"_s, u"PČR|Policie České republiky"_s}));
    EXPECT_EQ(Rows(u"SELECT NazPriciny FROM Priciny WHERE nUzlu = 1 ORDER BY NazPriciny"_s),
              QStringList({u"Déšť"_s, u"Liják"_s, u"Vítr"_s}))
        << "the old name after the rename makes a new cause";
    // Still two bands: the row changed the band of 10 into 20 instead of adding one, and the order
    // by number puts 20 before 100.
    EXPECT_EQ(Rows(u"SELECT UrovRizRokVetsi, TextRizOhrozDusl FROM RizHodn WHERE nUzlu = 1 ORDER BY UrovRizRokVetsi"_s),
              QStringList({u"20|Vyšší"_s, u"100|Extrémní"_s}))
        << "\"10,0\" finds the band of 10";
    // The cause of Zpr A now reads Liják, because the join follows the cause's key and not its
    // name. The left join keeps the row of Zpr B, which has no measure. The row of Zpr C shows a
    // threat and a measure made from a single cause row.
    EXPECT_EQ(
        Rows(u"SELECT o.NazOhrozeni, z.NazZpr, p.NazPriciny, a.NazAnPrj FROM OhrozPric c "
             "JOIN Ohrozeni o ON o.nOhrozeni = c.nOhrozeni JOIN Zpr z ON z.nZpr = o.nZpr "
             "JOIN Priciny p ON p.nPriciny = c.nPriciny LEFT JOIN AnPrj a ON a.nAnPrj = c.nAnPrj "
             "ORDER BY z.NazZpr, p.NazPriciny"_s),
        QStringList({u"Povodeň|Zpr A|Liják|Hráze"_s, u"Povodeň|Zpr B|Vítr|<NULL>"_s, u"Povodeň|Zpr C|Vítr|Pytle"_s}))
        << "a threat only of another processor is made under the row's processor; a measure needs no identifier";
}

// The description splits at the size of NazTpOpa; a sheet without it leaves both halves.
TEST_P(ExcelRiskSheetsTest, TheTypicalMeasuresDescriptionSplitsAtTheSizeOfItsFirstColumn)
{
    // The size is read from the record's own column list, so the case follows a change of the
    // column's width. It stays 0 if no column has the name.
    int size = 0;
    const CRsTpOpa measures(&ZyrDb());
    for (const CZyrColumn& column : measures.GetColumns()) {
        if (column.name == u"NazTpOpa"_s)
            size = column.length;
    }
    // Ends the test when the column was not found; with a size of 0 the strings below would not
    // reach any limit.
    ASSERT_GT(size, 0);
    // Fills the first column exactly. P1 gets this text, so its second half stays null; P2 gets
    // one letter more, and that b has to end up in Naz2TpOpa.
    const QString whole(size, u'a');
    // Thirteen cells in the order of the sheet's header: the identifier is the first, the
    // description the third and the order the twelfth.
    const auto row = [](const QString& ident, const QString& description, const QString& order) {
        return QStringList{ident, "", description, "", "", "", "", "", "", "", "", order, ""};
    };
    Import(Book(u"nsrk.xlsx"_s, {{.name = u"QelNsrk"_s,
                                  .header = kRiskBook[1].header,
                                  .rows = {row(u"P1"_s, whole, u"3"_s), row(u"P2"_s, whole + u"b"_s, u""_s)}}}));
    // A lambda because the same query runs after both imports. The first half is shown by its
    // length alone, which suffices since it consists of one repeated plain letter.
    const auto halves = [this] {
        return Rows(u"SELECT IdeTpOpa, LENGTH(NazTpOpa), Naz2TpOpa, PorTpOpa FROM TpOpa WHERE nUzlu = 1 "
                    "ORDER BY IdeTpOpa"_s);
    };
    const QString length = QString::number(size);
    // The order of P2 was typed empty and has to be stored as null, not as zero.
    EXPECT_EQ(halves(), QStringList({u"P1|%1|<NULL>|3"_s.arg(length), u"P2|%1|b|<NULL>"_s.arg(length)}));
    // Only the identifier and the order are given. P2 is found by its identifier and gets the
    // order 4, while the column that is absent must not be taken for an empty description, which
    // would clear both halves.
    Import(
        Book(u"bezpopisu.xlsx"_s, {{.name = u"QelNsrk"_s, .header = {"Ident. NSRK", "Poř."}, .rows = {{"P2", "4"}}}}));
    EXPECT_EQ(halves(), QStringList({u"P1|%1|<NULL>|3"_s.arg(length), u"P2|%1|b|4"_s.arg(length)}));
}

// TEST_P only describes the cases; without this instantiation none of them would run.
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelRiskSheetsTest);

} // namespace ZYR_UNITY_ID
} // namespace
