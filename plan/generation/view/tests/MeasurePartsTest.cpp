/*
 * Runs the measure chapters against a test database and compares the written document with the
 * expected headings, sections, tables, widths and cells. A test changes the chapter's columns or
 * the plan data, runs the chapter and then reads the result through Outline, Tables or Text. The
 * chapter row is shared state: a column that a run doesn't set keeps its value from the run
 * before. Tests whose cases use different switches therefore clear them first, while others build
 * on what is left over. Tables are found by their first header cell, and those sharing that cell
 * are told apart by their order.
 */
#include "framework/office/ZyrMsWordColumn.h"
#include "plan/generation/view/tests/MeasureChapterTestSupport.h"

#include <numeric>

namespace {
namespace ZYR_UNITY_ID {

class MeasurePartsTest : public MeasureChapterTest
{
protected:
    // Runs the measure chapter with the columns set; false with the run's error.
    bool RunParts(const QString& assignments)
    {
        // The assignments are the SET part of an SQL update, so text values bring their own quotes
        // and several columns are split by commas.
        SetChapter(kPartsChapter, assignments);
        return Run(1, kPartsChapter);
    }

    // Every switch of the measure chapter off.
    void ClearSwitches()
    {
        QStringList columns{u"JeOpaList"_s,  u"JeSloList"_s,    u"JeSloUko"_s,    u"JeOpaUko"_s,
                            u"JeUkoList"_s,  u"JeUkoHarm"_s,    u"JeSilyList"_s,  u"JeSilyBil"_s,
                            u"JeSilyHarm"_s, u"JeProstrList"_s, u"JeProstrBil"_s, u"JeProstrHarm"_s};
        // The two zeros are part of the pattern, so it fits one-digit numbers only: 9 gives
        // Log009, but 10 would give Log0010.
        for (int n = 1; n <= 9; ++n)
            columns << u"Log00%1"_s.arg(n);
        // The join puts " = NULL" after every name but the last, which gets its own at the end: A
        // and B become "A = NULL, B = NULL".
        SetChapter(kPartsChapter, columns.join(u" = NULL, "_s) + u" = NULL"_s);
    }

    // The first table whose header begins with the text, after skip others of that header.
    STable TableStartingWith(const QString& header, int skip = 0)
    {
        // The whole first header cell must equal the text. The count goes down only on a matching
        // header, because && stops before skip-- otherwise: with skip 1 the first match compares 1
        // with 0 and is passed over, the second compares 0 with 0 and is returned. A table without
        // header cells gives an empty string here.
        for (const STable& table : Tables())
            if (table.header.value(0) == header && skip-- == 0)
                return table;
        // Without a match the result is an empty table, so a caller must assert the number of rows
        // before it indexes them.
        return {};
    }

    static int Sum(const std::vector<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); }
};

// Outline entries are a mark, a bar and the text: H1 to H3 for headings by level, T for a table
// named by its first header cell. A lone § stands for a new section.
const QString kMeasureHeading = u"H2|Evakuace obyvatel (OP1)"_s;
// The space at the end belongs to the expected text, since entries are compared exactly.
const QString kPerson = u"B|Odpovědný pracovník:\t\tIng. Jan Novák "_s;
const QString kFunction = u"B|Odpovědná funkce:\t\tVelitel"_s;
const QString kDescription = u"B|Popis: "_s;
const QString kSecond = u"H2|Varování (OP2)"_s;

// Each case starts with every switch off and turns on its own. Log002 ends the chapter after the
// measure table, Log001 removes the sections between measures, and Log004 removes the measure's
// heading and main data. With that heading gone the parts move up a level, so the task schedule
// stands at H2 rather than H3. The first measure gets a section only when the measure table comes
// before it.
TEST_P(MeasurePartsTest, TheSwitchesChooseTheMeasureTableHeadingsSectionsAndParts)
{
    const struct
    {
        const char* name;
        QString assignments;
        // The whole outline in document order; an entry too many fails as much as a missing one.
        QStringList outline;
    } cases[] = {
        {"the measure table, then every measure on a page of its own",
         u"JeOpaList = 'A'"_s,
         {u"H1|Opatření"_s, u"T|Opatření"_s, u"§"_s, kMeasureHeading, kPerson, kFunction, kDescription, u"§"_s,
          kSecond}},
        {"only the measure table", u"JeOpaList = 'A', Log002 = 'A'"_s, {u"H1|Opatření"_s, u"T|Opatření"_s}},
        {"only the measure table, but no table asked for", u"Log002 = 'A'"_s, {u"H1|Opatření"_s}},
        {"a switch is on only for exactly A", u"JeOpaList = 'a', Log002 = 'A'"_s, {u"H1|Opatření"_s}},
        {"without the table the first measure starts no section",
         u"JeOpaList = 'N'"_s,
         {u"H1|Opatření"_s, kMeasureHeading, kPerson, kFunction, kDescription, u"§"_s, kSecond}},
        {"measures not paged",
         u"JeOpaList = 'A', Log001 = 'A'"_s,
         {u"H1|Opatření"_s, u"T|Opatření"_s, kMeasureHeading, kPerson, kFunction, kDescription, kSecond}},
        {"without the main data the parts follow at the chapter level + 1",
         u"Log004 = 'A', JeOpaUko = 'A', JeUkoHarm = 'A'"_s,
         {u"H1|Opatření"_s, u"T|Úkol"_s, u"H2|Harmonogram všech úkolů"_s, u"T|Začátek"_s}},
        {"procedures with their responsibility and tasks",
         u"JeSloList = 'A', JeSloUko = 'A'"_s,
         {u"H1|Opatření"_s, kMeasureHeading, kPerson, kFunction, kDescription, u"B|Přehled všech postupů"_s,
          u"T|Postup"_s, u"H3|Svoz osob (PS1)"_s, u"B|Odpovědnost:\t\tVelitel"_s, u"T|Úkol"_s, u"H3|Nakládka (PS2)"_s,
          u"T|Úkol"_s, u"H3|Ubytování (PS3)"_s, u"T|Úkol"_s, u"§"_s, kSecond}},
        {"the overviews and balances, each under its heading; the plan-less measure writes none",
         u"JeUkoList = 'A', JeSilyList = 'A', JeSilyBil = 'A', JeProstrList = 'A', JeProstrBil = 'A'"_s,
         {u"H1|Opatření"_s, kMeasureHeading, kPerson, kFunction, kDescription, u"B|Přehled všech úkolů"_s,
          u"T|ID úkolu"_s, u"H3|Přehled všech sil"_s, u"T|ID zdroje"_s, u"H3|Kapacitní bilance všech sil"_s,
          u"T|ID zdroje"_s, u"H3|Přehled všech prostředků"_s, u"T|ID zdroje"_s,
          u"H3|Kapacitní bilance všech prostředků"_s, u"T|ID zdroje"_s, u"§"_s, kSecond}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed before every case: the JeOpaList = 'A' of the first one would otherwise still be
        // on in the case that asks for no table.
        ClearSwitches();
        // A failed run ends the whole test, as there is no document to compare; a differing
        // outline only marks its case and lets the next ones run.
        ASSERT_TRUE(RunParts(c.assignments)) << m_strError.toStdString();
        EXPECT_EQ(Outline(), c.outline);
    }
}

TEST_P(MeasurePartsTest, TheMeasureTableListsTheLinksInTheirOrderAndIsWrittenWithoutAny)
{
    ASSERT_TRUE(RunParts(u"JeOpaList = 'A', Log002 = 'A'"_s)) << m_strError.toStdString();
    STable table = TableStartingWith(u"Opatření"_s);
    EXPECT_EQ(table.header, (QStringList{u"Opatření"_s, u"ID opatření"_s}));
    EXPECT_EQ(table.widths, (std::vector<int>{11500, 2500}));
    // The rows follow the order of the links, so swapping two links in the data would swap them
    // here.
    EXPECT_EQ(table.rows, (std::vector<QStringList>{{u"Evakuace obyvatel"_s, u"OP1"_s}, {u"Varování"_s, u"OP2"_s}}));

    // Takes away all links of the chapter's object, so the next run has no measure to list.
    Exec(u"DELETE FROM KpData WHERE nKpObj = 70"_s);
    // Log002 is still 'A' from the first run, since the switches aren't cleared in between.
    ASSERT_TRUE(RunParts(u"JeOpaList = 'A'"_s)) << m_strError.toStdString();
    EXPECT_EQ(Outline(), (QStringList{u"H1|Opatření"_s, u"T|Opatření"_s}));
    // Without links the table still has one row, with both cells empty. A null QString equals an
    // empty one, so either passes.
    EXPECT_EQ(TableStartingWith(u"Opatření"_s).rows, (std::vector<QStringList>{{QString(), QString()}}));
}

// The labels depend on which links the measure has. With a person, both the person's and the
// function's label are written, and the function's stays with an empty value when there is none.
// With a function alone, a single different label takes their place, and with neither the block is
// gone.
TEST_P(MeasurePartsTest, TheResponsibilityBlockNamesWhatTheMeasureHas)
{
    const struct
    {
        const char* name;
        // Part of an SQL SET list applied to the measure's plan; empty leaves both links in place.
        QString update;
        QStringList present;
        // Fragments that may stand nowhere in the document, the second measure included. The stem
        // "Odpovědn" of the last case covers all three labels at once.
        QStringList absent;
    } cases[] = {
        {"a person and a function",
         QString(),
         {u"Odpovědný pracovník:\t\tIng. Jan Novák "_s, u"Odpovědná funkce:\t\tVelitel"_s,
          u"\t\t\t\tOperační středisko, HZS kraje"_s},
         {u"Odpovědnost:"_s}},
        {"a person without a function",
         u"nFunkce = NULL"_s,
         {u"Odpovědný pracovník:\t\tIng. Jan Novák "_s, u"Odpovědná funkce:\t\t\r\r"_s},
         {u"Velitel"_s}},
        {"a function without a person",
         u"nOsoby = NULL"_s,
         {u"Odpovědnost:\t\tVelitel\r\t\t\t\tOperační středisko, HZS kraje"_s},
         {u"Odpovědný pracovník"_s, u"Odpovědná funkce"_s}},
        {"neither", u"nOsoby = NULL, nFunkce = NULL"_s, {u"Evakuace obyvatel (OP1)"_s}, {u"Odpovědn"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts both links back first, because the updates stay in the database: the NULL function
        // of the second case would otherwise reach the third, which needs the function and removes
        // only the person.
        Exec(u"UPDATE AnPrj SET nFunkce = 230, nOsoby = 200 WHERE nAnPrj = 100"_s);
        if (!c.update.isEmpty())
            Exec(u"UPDATE AnPrj SET "_s + c.update + u" WHERE nAnPrj = 100"_s);
        ASSERT_TRUE(RunParts(u"JeOpaList = 'N'"_s)) << m_strError.toStdString();
        const QString text = Text();
        for (const QString& part : c.present)
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
        for (const QString& part : c.absent)
            EXPECT_FALSE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    }
}

// Both task tables keep a fixed total width, 16000 for the overview and 17000 for the schedule,
// whichever columns are chosen. In the schedule the task column gives up the room that the
// optional columns take.
TEST_P(MeasurePartsTest, TheTaskTablesKeepTheirWidthsInEveryColumnChoice)
{
    const struct
    {
        const char* name;
        // Log003 removes the type column from both tables, while Log007 adds the end and Log009
        // the state to the schedule alone.
        QString switches;
        QStringList overview;
        QStringList schedule;
        // The task column starts at 12000 and loses 2000 to the type, 3000 to the end and 2500 to
        // the state. With all three, 12000 - 2000 - 3000 - 2500 leaves 4500; with the state alone
        // it is 9500.
        int taskWidth;
    } cases[] = {
        {"type and end",
         u"Log007 = 'A'"_s,
         {u"ID úkolu"_s, u"Úkol"_s, u"Typ"_s, u"ID slo/opa"_s},
         {u"Začátek"_s, u"Konec"_s, u"Trvání"_s, u"Úkol"_s, u"Typ"_s},
         7000},
        {"type only",
         QString(),
         {u"ID úkolu"_s, u"Úkol"_s, u"Typ"_s, u"ID slo/opa"_s},
         {u"Začátek"_s, u"Trvání"_s, u"Úkol"_s, u"Typ"_s},
         10000},
        {"end only",
         u"Log003 = 'A', Log007 = 'A'"_s,
         {u"ID úkolu"_s, u"Úkol"_s, u"ID slo/opa"_s},
         {u"Začátek"_s, u"Konec"_s, u"Trvání"_s, u"Úkol"_s},
         9000},
        {"neither",
         u"Log003 = 'A'"_s,
         {u"ID úkolu"_s, u"Úkol"_s, u"ID slo/opa"_s},
         {u"Začátek"_s, u"Trvání"_s, u"Úkol"_s},
         12000},
        {"type, end and state",
         u"Log007 = 'A', Log009 = 'A'"_s,
         {u"ID úkolu"_s, u"Úkol"_s, u"Typ"_s, u"ID slo/opa"_s},
         {u"Začátek"_s, u"Konec"_s, u"Trvání"_s, u"Úkol"_s, u"Typ"_s, u"Stav plnění"_s},
         4500},
        {"state alone",
         u"Log003 = 'A', Log009 = 'A'"_s,
         {u"ID úkolu"_s, u"Úkol"_s, u"ID slo/opa"_s},
         {u"Začátek"_s, u"Trvání"_s, u"Úkol"_s, u"Stav plnění"_s},
         9500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSwitches();
        QString switches = u"JeUkoList = 'A', JeUkoHarm = 'A'"_s;
        // The comma is added only when something follows it, as one at the end would make the SQL
        // update invalid.
        if (!c.switches.isEmpty())
            switches += u", "_s + c.switches;
        ASSERT_TRUE(RunParts(switches)) << m_strError.toStdString();
        // One run writes both tables; their first header cells differ, so neither lookup needs a
        // skip.
        const STable overview = TableStartingWith(u"ID úkolu"_s);
        EXPECT_EQ(overview.header, c.overview);
        EXPECT_EQ(Sum(overview.widths), 16000);
        EXPECT_EQ(overview.rows.size(), 4u);
        const STable schedule = TableStartingWith(u"Začátek"_s);
        EXPECT_EQ(schedule.header, c.schedule);
        EXPECT_EQ(Sum(schedule.widths), 17000);
        // The task column is found by its name because it moves: it has index 3 when the end
        // column is present and 2 when it isn't. A missing header would give -1, which becomes a
        // huge size_t and makes at() throw.
        EXPECT_EQ(schedule.widths.at(size_t(schedule.header.indexOf(u"Úkol"_s))), c.taskWidth);
        // Asserted because the next line reads the second row.
        ASSERT_EQ(schedule.rows.size(), 4u);
        EXPECT_EQ(schedule.rows[1].at(schedule.header.indexOf(u"Úkol"_s)), u"Přistavit (U2)"_s);
    }
}

// The same plan is run twice, and the link in nRes decides how times are shown. Without it the
// second task runs from 1h to 2h relative to the plan and has no state; with it the task gets
// calendar times from 9:00 to 10:00 and a state.
TEST_P(MeasurePartsTest, ASolverBoundPlanShowsDatesAndStatesWhereAProcessorsShowsTimes)
{
    for (const bool solver : {false, true}) {
        SCOPED_TRACE(solver ? "solver" : "processor");
        // Both values are written explicitly, so neither pass depends on what the plan held
        // before.
        Exec(u"UPDATE AnPrj SET nRes = %1 WHERE nAnPrj = 100"_s.arg(solver ? u"240"_s : u"NULL"_s));
        ASSERT_TRUE(RunParts(u"JeUkoHarm = 'A', JeSilyHarm = 'A', Log009 = 'A', Log007 = 'A'"_s))
            << m_strError.toStdString();
        const STable schedule = TableStartingWith(u"Začátek"_s);
        ASSERT_EQ(schedule.rows.size(), 4u);
        // Cell 0 is the start and cell 1 the end, which is there because Log007 is on. The state
        // that Log009 adds is the last cell, so it is read with last().
        const QStringList& second = schedule.rows[1];
        if (solver) {
            EXPECT_EQ(second[0], u"1.3.2026 9:00:00"_s) << second[0].toStdString();
            EXPECT_EQ(second[1], u"1.3.2026 10:00:00"_s) << second[1].toStdString();
            EXPECT_FALSE(second.last().isEmpty());
        } else {
            EXPECT_EQ(second[0], u"1h"_s);
            EXPECT_EQ(second[1], u"2h"_s);
            EXPECT_TRUE(second.last().isEmpty());
        }
        // The header of the time column changes with the kind of plan, so the lookup itself also
        // checks it. A wrong header finds no table, and the assert on the rows stops the test.
        const STable events = TableStartingWith(solver ? u"Datum a čas"_s : u"Čas"_s);
        ASSERT_FALSE(events.rows.empty());
        // Compares two truth values: a date must be present with a solver and absent without one.
        EXPECT_EQ(events.rows[0][0].contains(u"1.3.2026 "_s), solver) << events.rows[0][0].toStdString();
    }
}

// Log005 drops the extremes and, for means, the state columns too; Log006 shows the resource's own
// name in place of other name columns. The remaining columns take over the freed room, so the
// forces stay at 17000 in total and the means at 17200.
TEST_P(MeasurePartsTest, TheBalancesChooseTheirColumnsAndWidthsBySwitches)
{
    const struct
    {
        const char* name;
        QString switches;
        QStringList forces;
        // Dropping the two extremes frees 2 * 2000 = 4000, shared out as 2000 for the organisation
        // and 1000 each for its unit and the function. The own name is 3500 wide, just what the
        // unit (2000) and the function (1500) leave.
        std::vector<int> forceWidths;
        QStringList means;
        // Here Log005 removes four columns of 1900, and the 7600 go in equal parts to two columns:
        // the type grows from 2200 to 6000 and the name from 2500 to 6300.
        std::vector<int> meansWidths;
    } cases[] = {
        {"with extremes and organisation details",
         QString(),
         {u"ID zdroje"_s, u"Název organizace"_s, u"Název org.jedn."_s, u"Název funkce"_s, u"Osoba"_s,
          u"Celk.kap. potřeba"_s, u"Maxim. potřeba"_s, u"Min.vol. kapacita"_s},
         {2000, 2000, 2000, 1500, 3500, 2000, 2000, 2000},
         {u"ID zdroje"_s, u"Typ prostředku"_s, u"Název prostředku"_s, u"MJ"_s, u"Celk.kap. potřeba"_s,
          u"Maxim. potřeba"_s, u"Min.vol. kapacita"_s, u"Změna stavu"_s, u"Minimální stav"_s},
         {2000, 2200, 2500, 1000, 1900, 1900, 1900, 1900, 1900}},
        {"the total demand alone",
         u"Log005 = 'A'"_s,
         {u"ID zdroje"_s, u"Název organizace"_s, u"Název org.jedn."_s, u"Název funkce"_s, u"Osoba"_s,
          u"Celk.kap. potřeba"_s},
         {2000, 4000, 3000, 2500, 3500, 2000},
         {u"ID zdroje"_s, u"Typ prostředku"_s, u"Název prostředku"_s, u"MJ"_s, u"Celk.kap. potřeba"_s},
         {2000, 6000, 6300, 1000, 1900}},
        {"the resource's own name",
         u"Log006 = 'A'"_s,
         {u"ID zdroje"_s, u"Název zdroje"_s, u"Název organizace"_s, u"Osoba"_s, u"Celk.kap. potřeba"_s,
          u"Maxim. potřeba"_s, u"Min.vol. kapacita"_s},
         {2000, 3500, 2000, 3500, 2000, 2000, 2000},
         {u"ID zdroje"_s, u"Název zdroje"_s, u"Typ prostředku"_s, u"MJ"_s, u"Celk.kap. potřeba"_s, u"Maxim. potřeba"_s,
          u"Min.vol. kapacita"_s, u"Změna stavu"_s, u"Minimální stav"_s},
         {2000, 2500, 2200, 1000, 1900, 1900, 1900, 1900, 1900}},
        {"own name and total alone",
         u"Log005 = 'A', Log006 = 'A'"_s,
         {u"ID zdroje"_s, u"Název zdroje"_s, u"Název organizace"_s, u"Osoba"_s, u"Celk.kap. potřeba"_s},
         {2000, 5500, 4000, 3500, 2000},
         {u"ID zdroje"_s, u"Název zdroje"_s, u"Typ prostředku"_s, u"MJ"_s, u"Celk.kap. potřeba"_s},
         {2000, 6300, 6000, 1000, 1900}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The resource overviews also begin with "ID zdroje", so one left on would shift the order
        // that the two lookups below count on.
        ClearSwitches();
        QString switches = u"JeSilyBil = 'A', JeProstrBil = 'A'"_s;
        if (!c.switches.isEmpty())
            switches += u", "_s + c.switches;
        ASSERT_TRUE(RunParts(switches)) << m_strError.toStdString();
        const STable forces = TableStartingWith(u"ID zdroje"_s);
        EXPECT_EQ(forces.header, c.forces);
        EXPECT_EQ(forces.widths, c.forceWidths);
        ASSERT_EQ(forces.rows.size(), 2u);
        EXPECT_EQ(forces.rows[0][0], u"Z1"_s) << "sorted by the resource's ident";
        EXPECT_TRUE(forces.rows[0].contains(u"5h"_s));
        // The second table with this first header cell, as the forces are written before the
        // means.
        const STable means = TableStartingWith(u"ID zdroje"_s, 1);
        EXPECT_EQ(means.header, c.means);
        EXPECT_EQ(means.widths, c.meansWidths);
        EXPECT_EQ(Sum(means.widths), 17200);
    }
}

// Checks the event table of each resource: how a repeated task is marked, which two columns close
// the row for each kind, and where sections begin. The second run then removes those two columns.
TEST_P(MeasurePartsTest, EachResourceHarmonogramShowsItsTaskOnceAndTheChangeItsKindHas)
{
    ASSERT_TRUE(RunParts(u"JeSilyHarm = 'A', JeProstrHarm = 'A'"_s)) << m_strError.toStdString();
    const STable force = TableStartingWith(u"Čas"_s);
    EXPECT_EQ(force.header, (QStringList{u"Čas"_s, u"Z"_s, u"K"_s, u"Úkol"_s, u"Změna potř."_s, u"Volná kap."_s}));
    EXPECT_EQ(force.widths, (std::vector<int>{3000, 500, 500, 9800, 1700, 1500}));
    QStringList tasks;
    QStringList free;
    // Cell 3 holds the task and cell 5 the last column, here the free capacity.
    for (const QStringList& row : force.rows) {
        tasks << row[3];
        free << row[5];
    }
    const QString mark = QString::fromLatin1(CZyrMsWordColumn::kRepeatMark);
    // The task is named in its first row only; the rows after it carry the repeat mark until
    // another task begins.
    EXPECT_EQ(tasks, (QStringList{u"Přistavit (U2)"_s, mark, mark, u"Naložit (U3)"_s, mark}));
    // Of a capacity of 10 the first task needs 3, leaving 7, and the second needs 4, leaving 6.
    // Once a task releases the force, the value is back at 10.
    EXPECT_EQ(free, (QStringList{u"7"_s, u"7"_s, u"10"_s, u"6"_s, u"10"_s})) << "the state less the demand";
    EXPECT_EQ(force.rows[0][1], u"*"_s);
    EXPECT_EQ(force.rows[1][2], u"*"_s);
    const STable need = TableStartingWith(u"Čas"_s, 1);
    // The first four headers are common to all kinds, so mid(4) leaves the two that depend on the
    // kind.
    EXPECT_EQ(need.header.mid(4), (QStringList{u"Změna potř."_s, u"Volná kap."_s})) << "a means of a need kind";
    const STable usedUp = TableStartingWith(u"Čas"_s, 2);
    EXPECT_EQ(usedUp.header.mid(4), (QStringList{u"Změna stavu"_s, u"Akt. stav"_s})) << "a consumed means";
    // Using up 50 of 200 leaves 150. What is consumed doesn't come back, so there is one row for
    // the start and none for the end.
    EXPECT_EQ(usedUp.rows,
              (std::vector<QStringList>{{u"2h"_s, u"*"_s, QString(), u"Naložit (U3)"_s, u"-50,00"_s, u"150,00"_s}}));
    const QStringList outline = Outline();
    // A missing entry gives -1, and value() then returns an empty string for the position before
    // it, so the comparison fails without reading out of range.
    const auto at = [&](const QString& entry) { return outline.indexOf(entry); };
    // A new section before every resource but the first of its kind.
    EXPECT_EQ(outline.count(u"§"_s), 3) << outline.join(u'\n').toStdString();
    EXPECT_EQ(outline.value(at(u"B|Harmonogram síly Z2 - Policie"_s) - 1), u"§"_s);
    // Z3 is the first of the means, so the heading of its kind stands before it rather than a
    // section.
    EXPECT_EQ(outline.value(at(u"B|Harmonogram prostředku Z3 - Autobus"_s) - 1), u"H3|Harmonogram prostředků"_s);
    EXPECT_EQ(outline.value(at(u"B|Harmonogram prostředku Z4 - Nafta"_s) - 1), u"§"_s);
    for (const QString& line :
         {u"B|Organizace:\tHZS kraje"_s, u"B|Org. jedn:\tOperační středisko"_s, u"B|Funkce:\t\tVelitel"_s,
          u"B|Pracovník:\tNovák Jan"_s, u"B|Typ prostředku:\tDopravní prostředky"_s, u"B|Měrná jednotka:\tl"_s})
        EXPECT_TRUE(outline.contains(line)) << line.toStdString();

    // Adds Log008 to the two schedule switches still set from the run above; clearing them here
    // would leave no tables to find.
    ASSERT_TRUE(RunParts(u"Log008 = 'A'"_s)) << m_strError.toStdString();
    for (int skip = 0; skip < 3; ++skip) {
        const STable brief = TableStartingWith(u"Čas"_s, skip);
        EXPECT_EQ(brief.header, (QStringList{u"Čas"_s, u"Z"_s, u"K"_s, u"Úkol"_s}));
        // The task column takes the room of the two dropped columns: 9800 + 1700 + 1500 = 13000.
        EXPECT_EQ(brief.widths, (std::vector<int>{3000, 500, 500, 13000}));
    }
}

// The list takes typical measures of the own node, sorted by order number and then ident, and
// narrows them by a fragment of the note in Char001 and one of the group in Char002. NULL means no
// limit, and both limits apply together.
TEST_P(MeasurePartsTest, TheNsrkListShowsTheOwnNodesTypicalMeasuresNarrowedByLiteralFragments)
{
    const QString own = QString::number(m_nOwnNode);
    // Each row has its purpose. 402 has the lower ident but the same order number as 400, so it
    // must come first of the two. Its note lacks the apostrophe, so it shows whether the
    // apostrophe counts in the match. 403 has a matching note but another node, so it may never
    // appear.
    Exec(u"INSERT INTO TpOpa (nTpOpa, gTpOpa, nUzlu, PorTpOpa, IdeTpOpa, NazTpOpa, ToPozn, SkupTpOpa, ToNariz, "
         "ToNcrs) VALUES "
         "(400, 'G-TO-400', %1, 2, 'B.2', 'Evakuace', 'podle O''Briena', 'Ochrana', 'vláda', 'ano'), "
         "(401, 'G-TO-401', %1, 1, 'A.1', 'Varování', 'běžný pokyn', 'Informace', 'hejtman', 'ne'), "
         "(402, 'G-TO-402', %1, 2, 'A.3', 'Ukrytí', 'O Brien bez apostrofu', 'Ochrana', NULL, NULL), "
         "(403, 'G-TO-403', %2, 1, 'A.0', 'Cizí', 'podle O''Briena', 'Ochrana', NULL, NULL)"_s.arg(
             own, QString::number(m_nOtherNode)));
    const struct
    {
        const char* name;
        // Every case sets both fragments, so nothing has to be cleared between them.
        QString assignments;
        QStringList names;
    } cases[] = {
        {"no fragments: the own node's measures by order and ident",
         u"Char001 = NULL, Char002 = NULL"_s,
         {u"Varování"_s, u"Ukrytí"_s, u"Evakuace"_s}},
        {"a note fragment with an apostrophe matches literally",
         u"Char001 = 'O''Brien', Char002 = NULL"_s,
         {u"Evakuace"_s}},
        {"a group fragment", u"Char001 = NULL, Char002 = 'chr'"_s, {u"Ukrytí"_s, u"Evakuace"_s}},
        {"both fragments", u"Char001 = 'Brien', Char002 = 'Ochrana'"_s, {u"Ukrytí"_s, u"Evakuace"_s}},
        {"a wildcard typed is a character like any other", u"Char001 = '%', Char002 = NULL"_s, {QString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetChapter(kNsrkChapter, c.assignments);
        ASSERT_TRUE(Run(1, kNsrkChapter)) << m_strError.toStdString();
        // A run can succeed and still leave messages, so their absence is checked on its own. The
        // text after << is evaluated only on failure, when there is a first message to read.
        ASSERT_TRUE(m_messages.m_messages.empty()) << m_messages.m_messages.front().second.toStdString();
        const std::vector<STable> tables = Tables();
        ASSERT_EQ(tables.size(), 1u);
        const STable& table = tables.front();
        EXPECT_EQ(table.header,
                  (QStringList{u"Číslo\nopatř.\n1"_s, u"Poř.\nčís.\n2"_s, u"Opatření\n3"_s,
                               u"Schvaluje,\nnařizuje\n4"_s, u"Zpracovatel\nkat. listu\n5"_s, u"Provádí\n6"_s,
                               u"Spolupracuje\n7"_s, u"Právní norma\n8"_s, u"Stav\n9"_s, u"NCRS\n10"_s}));
        EXPECT_EQ(table.widths, (std::vector<int>{1490, 1050, 7900, 1860, 2200, 1760, 2770, 3820, 1550, 2020}));
        QStringList names;
        for (const QStringList& row : table.rows)
            names << row[2].section(u' ', 0, 0);
        EXPECT_EQ(names, c.names);
    }
}

// The TEST_P bodies above get their parameters, and so run at all, only through this
// instantiation.
ZYR_INSTANTIATE_DATABASE_TESTS(MeasurePartsTest);

} // namespace ZYR_UNITY_ID
} // namespace
