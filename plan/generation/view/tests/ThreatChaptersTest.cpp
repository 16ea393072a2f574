/*
 * Checks what the threat chapters of a generated Word document hold: headings, tables with their
 * column widths, running text, and the choice of threats by typed texts. The fixture stores three
 * threats; a check then changes chapter record 65, generates a preview of it and reads the result
 * back from the document model in m_word. ExpectChapters does this for lists of cases and clears
 * the switches before each one. Runs within a test share the database, so a switch or row set by
 * one run stays until something changes it. Expected orders come from the fixture's data, so
 * changing a row there can affect several tests.
 */
#include "framework/document/ZyrDocContent.h"
#include "framework/office/ZyrMsWordColumn.h"
#include "plan/generation/view/tests/WrdKpTestSupport.h"

#include <cmath>

namespace {
namespace ZYR_UNITY_ID {

// Threats of processor 30 in two groups, two places of origin and two parent types:
//   101 "Povodeň" (a01, group "Přírodní", place "Řeka", type "Povodně" under "Živelní", rescue measure taken) with the
//       causes "Déšť" and "Tání" and the consequences "Zaplavení" and "Eroze" (group "Škody") and "Oběti" (none);
//   102 "Požár skladu" (B02, group "Antropogenní", place "Továrna", type "Havárie" under "Technické") with the cause
//       "Jiskra" and the consequence "Požár";
//   103 "Únik plynu" (c03, no group, place "Řeka", type "Havárie"), without causes and consequences.
// The measure "Evakuace" answers the first cause, the first consequence and the first threat.
class ThreatChaptersTest : public WrdKpTest
{
public:
    void SetUp() override
    {
        WrdKpTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends just that function, not this one.
        // Without this check the inserts would go on against a database that may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        // Each "#" becomes the number of the own node, so no name in the data may hold that
        // character. Rows come after the rows they refer to: Ohrozeni follows Typy, OhrozSkup,
        // RizMista and AnPrj, whose numbers it uses. The loop takes a copy of each statement
        // because replace works in place and the list's elements are constant.
        for (QString sql : {
                 u"INSERT INTO Typy (nTypu, gTypu, nTypuVys, NazTypu, PorTypu, WbsTypu) VALUES "
                 "(9101, 'G-TY-9101', NULL, 'Živelní', 1, 'X1'), (9102, 'G-TY-9102', NULL, 'Technické', 2, 'X2'), "
                 "(9111, 'G-TY-9111', 9101, 'Povodně', 1, 'X1.00001'), "
                 "(9121, 'G-TY-9121', 9102, 'Havárie', 1, 'X2.00001')"_s,
                 u"INSERT INTO OhrozSkup (nOhrozSkup, gOhrozSkup, nUzlu, NazOhrozSkup, PorOhrozSkup) VALUES "
                 "(1, 'G-OS-1', #, 'Přírodní', 1), (2, 'G-OS-2', #, 'Antropogenní', 2)"_s,
                 u"INSERT INTO RizMista (nRizMista, gRizMista, nUzlu, NazRizMista, MnoOsobMax, Plocha) VALUES "
                 "(1, 'G-RM-1', #, 'Řeka', 12.6, 500), (2, 'G-RM-2', #, 'Továrna', NULL, NULL)"_s,
                 u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, NazAnPrj) VALUES (1, 'G-AP-1', #, 'Evakuace')"_s,
                 u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, nZpr, NazOhrozeni, IdeOhrozeni, nTypuOhrozeni, "
                 "nOhrozSkup, nRizMista, JeZachOpa, nAnPrj, MnoRok, DopadSum, UrovRizDenSum) VALUES "
                 "(101, 'G-T-101', #, 30, 'Povodeň', 'a01', 9111, 1, 1, 'A', 1, 2, 5.5, 0.25), "
                 "(102, 'G-T-102', #, 30, 'Požár skladu', 'B02', 9121, 2, 2, 'N', NULL, 1, 7, 0.5), "
                 "(103, 'G-T-103', #, 30, 'Únik plynu', 'c03', 9121, NULL, 1, 'N', NULL, NULL, 1, 0.125)"_s,
                 u"INSERT INTO Priciny (nPriciny, gPriciny, nUzlu, NazPriciny) VALUES "
                 "(1, 'G-P-1', #, 'Déšť'), (2, 'G-P-2', #, 'Tání'), (3, 'G-P-3', #, 'Jiskra')"_s,
                 u"INSERT INTO OhrozPric (nOhrozPric, gOhrozPric, nUzlu, nOhrozeni, nPriciny, PravdPriciny, JePrevOpa, "
                 "nAnPrj) VALUES (1, 'G-OP-1', #, 101, 1, 0.5, 'A', 1), (2, 'G-OP-2', #, 101, 2, 0.25, 'N', NULL), "
                 "(3, 'G-OP-3', #, 102, 3, 0.1, 'N', NULL)"_s,
                 u"INSERT INTO DuslSkup (nDuslSkup, gDuslSkup, nUzlu, NazDuslSkup, PorDuslSkup) VALUES "
                 "(1, 'G-DS-1', #, 'Škody', 1)"_s,
                 u"INSERT INTO Dusledky (nDusledku, gDusledku, nUzlu, NazDusledku, nDuslSkup) VALUES "
                 "(1, 'G-D-1', #, 'Zaplavení', 1), (2, 'G-D-2', #, 'Oběti', NULL), (3, 'G-D-3', #, 'Eroze', 1), "
                 "(4, 'G-D-4', #, 'Požár', NULL)"_s,
                 u"INSERT INTO OhrozDusl (nOhrozDusl, gOhrozDusl, nUzlu, nOhrozeni, nDusledku, UrovRizDen, JeOpatreni, "
                 "nAnPrj) VALUES (1, 'G-OD-1', #, 101, 1, 0.1, 'A', 1), (2, 'G-OD-2', #, 101, 2, 0.3, 'N', NULL), "
                 "(3, 'G-OD-3', #, 101, 3, 0.05, 'N', NULL), (4, 'G-OD-4', #, 102, 4, 0.2, 'N', NULL)"_s,
             })
            Exec(sql.replace(u'#', own));
        const long threatText = StoreDocument("{\\rtf1\\ansi Rozvodn\\u283?n\\'ed \\u345?eky\\par}");
        const long causeText = StoreDocument("{\\rtf1\\ansi Siln\\'e9 sr\\'e1\\u382?ky\\par}");
        // Just threat 101 and cause 1 get a description. The others keep none, which is why the
        // expected rows have empty cells, as in "Tání|".
        Exec(u"UPDATE Ohrozeni SET nDocPopOhrozeni = %1 WHERE nOhrozeni = 101"_s.arg(threatText));
        Exec(u"UPDATE Priciny SET nDocPopPriciny = %1 WHERE nPriciny = 1"_s.arg(causeText));
    }

    // Chapter 65 with every switch off.
    void Reset()
    {
        QStringList off;
        // The number is padded to three digits to give the column name: 7 becomes Log007 and 20
        // becomes Log020. RunChapter turns switches on but not off, so a caller that wants exactly
        // its own switches calls this first.
        for (int flag = 1; flag <= 20; ++flag)
            off << u"Log"_s + QString::number(flag).rightJustified(3, u'0') + u" = 'N'"_s;
        Exec(u"UPDATE KpObj SET "_s + off.join(u", "_s) + u" WHERE nKpObj = 65"_s);
    }

    // Chapter 65 of the given kind with the switches on and the texts set; written as a preview of it alone.
    void RunChapter(long kind, const QStringList& flags, const QString& char001 = QString(),
                    const QString& char002 = QString())
    {
        // Both texts are written on each run, as NULL when empty, so a text from an earlier run
        // does not linger as a switch does. They go in with one call of arg, which replaces in a
        // single pass; a "%3" inside the first text is therefore not taken for the place of the
        // second.
        QString set =
            u"KodTypuKpObj = %1, Char001 = %2, Char002 = %3"_s.arg(kind).arg(Literal(char001), Literal(char002));
        for (const QString& flag : flags)
            set += u", "_s + flag + u" = 'A'"_s;
        Exec(u"UPDATE KpObj SET "_s + set + u" WHERE nKpObj = 65"_s);
        // The run is limited to object 65. ASSERT_TRUE needs a function returning void, and on
        // failure it leaves this helper alone: the caller goes on to its own expectations.
        ASSERT_TRUE(Run(1, 65)) << m_strError.toStdString();
    }
    // Makes an SQL literal of a text: an empty one becomes NULL, and apostrophes are doubled, so
    // a' is written as 'a'''. The text thus reaches the chapter record unchanged, and what the
    // tests examine is how the generation treats it afterwards.
    static QString Literal(const QString& text)
    {
        return text.isEmpty() ? u"NULL"_s : u"'"_s + QString(text).replace(u'\'', u"''"_s) + u"'"_s;
    }

    // The headings below the chapter's own, their levels counted from it: "+1|text".
    QStringList ChapterHeadings()
    {
        QStringList below;
        // -1 means that the chapter's own heading has not been met yet. Headings before it are
        // skipped, and so is the heading itself.
        int chapterLevel = -1;
        for (const QString& heading : Headings()) {
            const int level = heading.section(u'|', 0, 0).toInt();
            // Takes all that follows the first bar, so a bar inside a heading's text is kept.
            const QString text = heading.section(u'|', 1);
            if (chapterLevel < 0) {
                if (text == u"Podkapitola"_s)
                    chapterLevel = level;
                continue;
            }
            // With the chapter at level 2, a heading "3|Přírodní" gives "+1|Přírodní". Counting
            // from the chapter keeps the expectations independent of how deep it lies in the
            // document. No heading ends the collecting, which works because the preview holds this
            // one chapter.
            below << u"+%1|"_s.arg(level - chapterLevel) + text;
        }
        return below;
    }

    // Every table of the document: a line of its column widths (thousandths of a centimetre), then one line per
    // row with the cells' texts.
    QStringList Tables()
    {
        QStringList lines;
        for (const CZyrDocSection& section : m_word.word.GetActiveDocument().model.m_sections) {
            for (const CZyrDocBlock& block : section.body) {
                const auto* table = std::get_if<CZyrDocTable>(&block);
                if (!table)
                    continue;
                QStringList widths;
                // The widths are read from the first row alone, so a table must have at least one
                // row. Stored widths are in points: a column of 6 cm is divided by the points in
                // one centimetre and multiplied by 1000, giving 6000. Rounding removes the small
                // error of the floating-point conversion.
                for (const CZyrDocCell& cell : table->rows.front().cells)
                    widths << QString::number(std::lround(cell.dWidth / CZyrMsWord::CentimetersToPoints(1.0) * 1000.0));
                lines << u"widths "_s + widths.join(u' ');
                for (const CZyrDocRow& row : table->rows) {
                    QStringList cells;
                    for (const CZyrDocCell& cell : row.cells) {
                        // Paragraphs within one cell are joined by "/", so a cell with several
                        // stays on one line and differs from a cell with one.
                        QStringList texts;
                        for (const CZyrDocParagraph& paragraph : cell.paragraphs)
                            texts << paragraph.Text();
                        cells << texts.join(u'/');
                    }
                    lines << cells.join(u'|');
                }
            }
        }
        return lines;
    }

    // The text typed after the chapter's heading, tables left out.
    QString ChapterText()
    {
        QString text;
        bool inChapter = false;
        for (const CZyrDocSection& section : m_word.word.GetActiveDocument().model.m_sections) {
            for (const CZyrDocBlock& block : section.body) {
                const auto* paragraph = std::get_if<CZyrDocParagraph>(&block);
                if (!paragraph)
                    continue;
                // Each paragraph is closed by "\r", so empty paragraphs show up as well and blank
                // lines can be checked. The chapter's heading just turns the collecting on and is
                // not part of the text; headings below it are paragraphs too and would be
                // included.
                if (inChapter)
                    text += paragraph->Text() + u'\r';
                else
                    inChapter = paragraph->Text() == u"Podkapitola"_s;
            }
        }
        return text;
    }
};

struct SChapterCase
{
    // Names the case in the trace, so that a failed comparison tells which entry of the list it
    // belongs to.
    const char* name;
    long kind;
    QStringList flags;
    QStringList headings;
    QStringList tables;
};

// Runs the cases one after another on the same fixture and compares headings and tables in full.
// Typed texts are not passed, so both are NULL here; a test that needs them calls RunChapter
// itself.
void ExpectChapters(ThreatChaptersTest& test, const std::vector<SChapterCase>& cases)
{
    for (const SChapterCase& c : cases) {
        SCOPED_TRACE(c.name);
        test.Reset();
        test.RunChapter(c.kind, c.flags);
        EXPECT_EQ(test.ChapterHeadings(), c.headings);
        // "*" stands for a cell whose order among rows of equal sort values is not given.
        QStringList tables = test.Tables();
        // Where the expected line starts with "*|", the first cell of the actual line is replaced
        // too: "Eroze|Povodeň" becomes "*|Povodeň". The other cells are still compared. The loop
        // stops at the shorter list, and a difference in length is then reported by the comparison
        // below.
        for (qsizetype i = 0; i < tables.size() && i < c.tables.size(); ++i)
            if (c.tables[i].startsWith(u"*|"_s))
                tables[i] = u"*|"_s + tables[i].section(u'|', 1);
        EXPECT_EQ(tables, c.tables);
    }
}

// These constants are built at run time in the order of their definition within the file. The
// table lists below copy them, so they have to stay above those lists.
const QString kCauses = u"Název příčiny|Popis příčiny"_s;
const QString kConsequences = u"Název důsledku|Popis důsledku"_s;
// A name column of 6 cm and a text column of 9 cm. With the descriptions switched off, just the 6
// cm column is left.
const QString kNameAndText = u"widths 6000 9000"_s;

// The tables of one threat written in detail: its causes, then its consequences without a group, then those of
// "Škody".
const QStringList kFloodTables = {kNameAndText,   kCauses,     u"Déšť|Silné srážky"_s, u"Tání|"_s,    kNameAndText,
                                  kConsequences,  u"Oběti|"_s, kNameAndText,           kConsequences, u"Eroze|"_s,
                                  u"Zaplavení|"_s};
const QStringList kFireTables = {kNameAndText, kCauses, u"Jiskra|"_s, kNameAndText, kConsequences, u"Požár|"_s};
// A threat without causes has an empty causes table and no consequence group.
const QStringList kLeakTables = {kNameAndText, kCauses, u"|"_s};

// Appends the lists in the order given, so the order of the arguments states the order in which
// the threats must be written.
QStringList Joined(std::initializer_list<QStringList> parts)
{
    QStringList all;
    for (const QStringList& part : parts)
        all << part;
    return all;
}

// Covers kind 12. The same three threats go through different switches, so the cases differ in
// grouping, order and columns but not in data.
TEST_P(ThreatChaptersTest, ThreatsAreGroupedAndWrittenAsTheSwitchesAsk)
{
    const QString parallelHeader =
        u"Název ohrožení|Ident. ohrož.|Název příčiny|Popis příčiny|Název důsledku|Popis důsledku"_s;
    // In the single table this mark fills the name and ident cells of a threat's second and later
    // rows.
    const QString repeat = QString::fromLatin1(CZyrMsWordColumn::kRepeatMark);
    // Under "Technické" the fire comes before the leak by name. With Log019 alone, "Řeka" holds
    // the flood and the leak, so "Technické" is headed once there and again under "Továrna". With
    // Log014 the leak leaves no table at all, having neither causes nor consequences to show. In
    // the single table the flood takes max(2, 3) = 3 rows; the third has no cause, and the
    // consequences follow their link numbers instead of being split by group.
    ExpectChapters(
        *this,
        {
            {"no switches: the parent types in outline order, their threats by name",
             12,
             {},
             {u"+1|Druh ohrožení: Živelní"_s, u"+1|Druh ohrožení: Technické"_s},
             Joined({kFloodTables, kFireTables, kLeakTables})},
            {"groups, then types, then places; a threat without a group under an empty heading first",
             12,
             {u"Log020"_s, u"Log019"_s},
             {u"+1|"_s, u"+2|Druh ohrožení: Technické"_s, u"+3|Místo ohrožení: Řeka"_s, u"+1|Přírodní"_s,
              u"+2|Druh ohrožení: Živelní"_s, u"+3|Místo ohrožení: Řeka"_s, u"+1|Antropogenní"_s,
              u"+2|Druh ohrožení: Technické"_s, u"+3|Místo ohrožení: Továrna"_s},
             Joined({kLeakTables, kFloodTables, kFireTables})},
            {"places alone head the chapter with their plain names",
             12,
             {u"Log019"_s},
             {u"+1|Řeka"_s, u"+2|Druh ohrožení: Živelní"_s, u"+2|Druh ohrožení: Technické"_s, u"+1|Továrna"_s,
              u"+2|Druh ohrožení: Technické"_s},
             Joined({kFloodTables, kLeakTables, kFireTables})},
            {"no type headings", 12, {u"Log013"_s}, {}, Joined({kFloodTables, kFireTables, kLeakTables})},
            {"no causes",
             12,
             {u"Log014"_s},
             {u"+1|Druh ohrožení: Živelní"_s, u"+1|Druh ohrožení: Technické"_s},
             {kNameAndText, kConsequences, u"Oběti|"_s, kNameAndText, kConsequences, u"Eroze|"_s, u"Zaplavení|"_s,
              kNameAndText, kConsequences, u"Požár|"_s}},
            {"no description columns",
             12,
             {u"Log017"_s, u"Log013"_s},
             {},
             {u"widths 6000"_s,    u"Název příčiny"_s, u"Déšť"_s,          u"Tání"_s,           u"widths 6000"_s,
              u"Název důsledku"_s, u"Oběti"_s,         u"widths 6000"_s,   u"Název důsledku"_s, u"Eroze"_s,
              u"Zaplavení"_s,      u"widths 6000"_s,   u"Název příčiny"_s, u"Jiskra"_s,         u"widths 6000"_s,
              u"Název důsledku"_s, u"Požár"_s,         u"widths 6000"_s,   u"Název příčiny"_s,  u""_s}},
            {"one table: two causes and three consequences take three rows, the name and ident repeated by the mark",
             12,
             {u"Log018"_s},
             {u"+1|Druh ohrožení: Živelní"_s, u"+1|Druh ohrožení: Technické"_s},
             {u"widths 5000 2000 5000 5000 5000 5000"_s, parallelHeader, u"Povodeň|a01|Déšť|Silné srážky|Zaplavení|"_s,
              repeat + u'|' + repeat + u"|Tání||Oběti|"_s, repeat + u'|' + repeat + u"|||Eroze|"_s,
              u"widths 5000 2000 5000 5000 5000 5000"_s, parallelHeader, u"Požár skladu|B02|Jiskra||Požár|"_s,
              u"Únik plynu|c03||||"_s}},
        });
}

TEST_P(ThreatChaptersTest, AThreatInDetailWritesItsLinesInOrder)
{
    // Log013 removes the type headings, which would otherwise stand among the lines, and Log014
    // the causes. There is no Reset between the two runs of this test, so Log014 is still on in
    // the second one.
    RunChapter(12, {u"Log013"_s, u"Log014"_s});
    const QString text = ChapterText();
    // The flood is written first, so cutting at the name line of the fire leaves its lines alone.
    // Were that line not found, left(-1) would return the whole text and the comparison would
    // fail. The last empty string expected comes from splitting after the final "\r", not from a
    // paragraph.
    const QString flood = text.left(text.indexOf(u"Název ohrožení:\tPožár skladu"_s));
    EXPECT_EQ(flood.split(u'\r'), QStringList({u""_s, u"Název ohrožení:\tPovodeň"_s, u"Ident. ohrožení:\ta01"_s,
                                               u"Rozvodnění řeky"_s, u""_s, u"Název ohr. místa:\tŘeka"_s, u""_s,
                                               u"Důsledky ohrožení:\t"_s, u""_s, u"Škody:"_s, u""_s, u""_s, u""_s}));
    // The place is left out when the places head the groups.
    RunChapter(12, {u"Log013"_s, u"Log019"_s});
    EXPECT_FALSE(ChapterText().contains(u"Název ohr. místa:"_s));
}

// Covers kinds 13, 14 and 28, whose tables list consequences, causes and threats with the columns
// the switches ask for.
TEST_P(ThreatChaptersTest, RiskAnalysisPreventiveMeasuresAndRiskTablesTakeTheirColumnsAndOrder)
{
    const QString riskHeader = u"Název důsledku|Roční četnost|Název ohrožení|Typový plán|Přijím. op.|"
                               "Název likvidačního opatření|Popis likvidačního opatřeni"_s;
    const QString threatRiskHeader = u"Typový plán|Název ohrožení|Ident. ohrož.|Název skupiny ohrožení|"
                                     "Název místa vzniku|Přijím. op.|Název záchranného opatření|"
                                     "Popis záchraného opatřeni"_s;
    // What a switch does depends on the kind: Log013 drops the type headings in kind 12 but
    // belongs to the column switches here. The six widen the table from one column to seven in
    // kinds 13 and 14, and from two to eight in kind 28.
    const QStringList allColumns = {u"Log009"_s, u"Log010"_s, u"Log011"_s, u"Log012"_s, u"Log013"_s, u"Log014"_s};
    // Kind 13 sorts by the risk of the single consequence: 0.3, 0.1, 0.05 appear as "0,300",
    // "0,100", "0,050". Without that column the three flood rows tie, hence the "*". Kind 28
    // orders by parent type name, so "Technické" precedes "Živelní", the reverse of the outline
    // order; with Log007 it goes by impact, 7, 5.5, 1. Log016 keeps rows marked 'A', which leaves
    // one cause in kind 14 and the flood in kind 28, and so a single group heading.
    ExpectChapters(
        *this,
        {
            {"risk analysis by groups with every column; threats without consequences have no group",
             13,
             Joined({allColumns, {u"Log020"_s}}),
             {u"+1|Přírodní"_s, u"+1|Antropogenní"_s},
             {u"widths 4500 2000 4000 4000 1500 8000 8000"_s, riskHeader, u"Zaplavení|2|Povodeň|Povodně|A|Evakuace|"_s,
              u"Oběti|2|Povodeň|Povodně|||"_s, u"Eroze|2|Povodeň|Povodně|||"_s,
              u"widths 4500 2000 4000 4000 1500 8000 8000"_s, riskHeader, u"Požár|1|Požár skladu|Havárie|||"_s}},
            {"risk analysis by places, the highest daily risk first",
             13,
             {u"Log008"_s, u"Log019"_s},
             {u"+1|Řeka"_s, u"+1|Továrna"_s},
             {u"widths 4500 2300"_s, u"Název důsledku|Úroveň rizika denní"_s, u"Oběti|0,300"_s, u"Zaplavení|0,100"_s,
              u"Eroze|0,050"_s, u"widths 4500 2300"_s, u"Název důsledku|Úroveň rizika denní"_s, u"Požár|0,200"_s}},
            {"without the daily risk by type outline and threat name",
             13,
             {u"Log011"_s},
             {},
             {u"widths 4500 4000"_s, u"Název důsledku|Název ohrožení"_s, u"*|Povodeň"_s, u"*|Povodeň"_s, u"*|Povodeň"_s,
              u"Požár|Požár skladu"_s}},
            {"preventive measures by cause name",
             14,
             {},
             {},
             {u"widths 4500"_s, u"Název příčiny"_s, u"Déšť"_s, u"Jiskra"_s, u"Tání"_s}},
            {"preventive measures to be taken, every column",
             14,
             Joined({allColumns, {u"Log016"_s}}),
             {},
             {u"widths 4500 1800 4000 4000 1500 8000 8000"_s,
              u"Název příčiny|Pravd. příčiny|Název ohrožení|Typový plán|Přijím. op.|Název preventivního o opatření|"
              "Popis preventivního opatřeni"_s,
              u"Déšť|0,5|Povodeň|Povodně|A|Evakuace|"_s}},
            {"threats with risk: name before ident, grouped, by parent type name",
             28,
             allColumns,
             {},
             {u"widths 4000 4500 2000 4000 5000 1500 8000 8000"_s, threatRiskHeader,
              u"Havárie|Požár skladu|B02|Antropogenní|Továrna|||"_s, u"Havárie|Únik plynu|c03||Řeka|||"_s,
              u"Povodně|Povodeň|a01|Přírodní|Řeka|A|Evakuace|"_s}},
            {"threats with their total impact, the largest first",
             28,
             {u"Log007"_s},
             {},
             {u"widths 2000 4500 3170"_s, u"Ident. ohrož.|Název ohrožení|Dopad celkem"_s, u"B02|Požár skladu|7,000"_s,
              u"a01|Povodeň|5,500"_s, u"c03|Únik plynu|1,000"_s}},
            {"threats with their daily risk, the highest first",
             28,
             {u"Log008"_s},
             {},
             {u"widths 2000 4500 2300"_s, u"Ident. ohrož.|Název ohrožení|Úroveň rizika denní"_s,
              u"B02|Požár skladu|0,500"_s, u"a01|Povodeň|0,250"_s, u"c03|Únik plynu|0,125"_s}},
            {"threats with both by groups, measures to be taken only",
             28,
             {u"Log007"_s, u"Log008"_s, u"Log020"_s, u"Log016"_s},
             {u"+1|Přírodní"_s},
             {u"widths 2000 4500 3170 2300"_s, u"Ident. ohrož.|Název ohrožení|Odhadnutý dopad|Úroveň rizika denní"_s,
              u"a01|Povodeň|5,500|0,250"_s}},
        });
}

TEST_P(ThreatChaptersTest, LinkedPlacesCausesAndConsequences)
{
    const QString own = QString::number(m_nOwnNode);
    // These cases run before any link is inserted, and a chapter with nothing linked still gets
    // its table with one empty row.
    ExpectChapters(*this, {
                              {"causes without links", 25, {}, {}, {kNameAndText, u"Název|Popis"_s, u"|"_s}},
                              {"consequences without links", 26, {}, {}, {kNameAndText, u"Název|Popis"_s, u"|"_s}},
                          });
    // The link order is the reverse of both the place numbers and the names: place 2, "Továrna",
    // comes first and place 1, "Řeka", second. A result sorted by either of those would therefore
    // be noticed.
    Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, nRizMista, PorCisKpData) VALUES "
         "(801, 'G-KD-801', %1, 65, 2, 1), (802, 'G-KD-802', %1, 65, 1, 2)"_s.arg(own));
    ExpectChapters(*this, {{"places in their link order",
                            24,
                            {},
                            {},
                            {kNameAndText, u"Název místa vzniku|Popis místa vzniku"_s, u"Továrna|"_s, u"Řeka|"_s}}});
    // The switches were cleared by the case before, so Log001 is the only one on. It turns the
    // table into lines of text.
    RunChapter(24, {u"Log001"_s});
    // "Továrna" has NULL for the number of persons and the area, so those lines are left out,
    // while "Řeka" has both. Its 12.6 persons are written as 13.
    EXPECT_EQ(ChapterText(), u"Název místa vzniku:\tTovárna\r\rNázev místa vzniku:\tŘeka\r"
                             "Maximální počet ohrožených osob:\t13\rOhrožená plocha [m2]:\t\t\t500\r\r\r"_s);
    EXPECT_TRUE(Tables().isEmpty());
}

// The identifiers select by their beginnings in any case; an apostrophe in either text is a value.
TEST_P(ThreatChaptersTest, TypedTextsSelectByValue)
{
    // The rows are compared for kind 28 alone; for kind 12 the headings tell whether a threat was
    // chosen. "a;B" is a list of two beginnings that finds a01 and B02 but not c03. "Pov" matches
    // the threat's own type "Povodně", although the heading shows its parent "Živelní". If an
    // apostrophe ended the SQL text early, the rest would be read as a condition; the expected
    // result is that nothing is found.
    const struct
    {
        const char* name;
        long kind;
        QString char001;
        QString char002;
        QStringList headings;
        QStringList rows;
    } cases[] = {
        {"two identifiers", 28, {}, u"a;B"_s, {}, {u"B02|Požár skladu"_s, u"a01|Povodeň"_s}},
        {"an apostrophe in the identifiers", 28, {}, u"a'"_s, {}, {u"|"_s}},
        {"identifiers that would widen the condition", 28, {}, u"x' or 'x' like '"_s, {}, {u"|"_s}},
        {"a type name prefix", 12, u"Pov"_s, {}, {u"+1|Druh ohrožení: Živelní"_s}, {}},
        {"an apostrophe in the type name", 12, u"Pov'"_s, {}, {}, {}},
        {"a type name that would widen the condition", 12, u"x' OR TypyOhrozeni.NazTypu LIKE '"_s, {}, {}, {}},
        {"an apostrophe in the identifiers of kind 12", 12, {}, u"a'"_s, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Log007 makes kind 28 sort by total impact, so B02 with 7 comes before a01 with 5.5
        // whatever the order of the typed identifiers.
        RunChapter(c.kind, {u"Log007"_s}, c.char001, c.char002);
        EXPECT_EQ(ChapterHeadings(), c.headings);
        if (c.kind == 28) {
            // Skips the line of widths and the header line. The impact column is then cut off,
            // leaving ident and name; the empty row of a table without threats becomes "|".
            QStringList rows = Tables().mid(2);
            for (QString& row : rows)
                row = row.section(u'|', 0, 1);
            EXPECT_EQ(rows, c.rows);
        }
    }
}

// The tests above are parameterized, so gtest runs them only through an instantiation.
ZYR_INSTANTIATE_DATABASE_TESTS(ThreatChaptersTest);

} // namespace ZYR_UNITY_ID
} // namespace
