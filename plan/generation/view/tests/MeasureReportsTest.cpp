/*
 * Runs the report chapter for each layout code and compares the headings and the tables, flattened
 * to text, with the expected report. RunLayout stores the code and an optional procedure name and
 * runs the chapter; the tests then read Outline and TableTexts, or the document model itself for
 * borders and alignment. The reports cover the first linked measure only, and their totals follow
 * the tree of procedures. Both columns are written on every run, so cases don't affect each other
 * through the chapter, but changes to the plan data last until the test ends.
 */
#include "framework/data/ZyrSqlText.h"
#include "plan/generation/view/tests/MeasureChapterTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

class MeasureReportsTest : public MeasureChapterTest
{
protected:
    bool RunLayout(long layout, const QString& procedure = QString())
    {
        // An empty name is stored as NULL, which means no limit. The name goes in as a quoted
        // literal, so an apostrophe stays part of the value. It is also put in by the last arg()
        // call, so a percent sign in it isn't taken for a placeholder.
        SetChapter(kReportChapter, u"KodSestavy = %1, Char001 = %2"_s.arg(layout).arg(
                                       procedure.isEmpty() ? u"NULL"_s : SqlTextLiteral(procedure)));
        return Run(1, kReportChapter);
    }

    // Each table as "header | ... = row; row", its cells joined by "/".
    QStringList TableTexts()
    {
        // A table without rows ends in " = " with nothing after it. The total lines look like
        // this, as their single row counts as the header: "Celkem sil:/14 = ".
        QStringList texts;
        for (const STable& table : Tables()) {
            QStringList rows;
            for (const QStringList& row : table.rows)
                rows << row.join(u'/');
            texts << table.header.join(u'/') + u" = "_s + rows.join(u"; "_s);
        }
        return texts;
    }
};

// Header cells joined the way TableTexts joins them, for the tables that give a count for each
// resource.
const QString kForceSumHeader = u"Ident./Název síly/Počet"_s;
const QString kMeansSumHeader = u"Ident./Název prostředku/MJ/Počet"_s;

// Forces in the test plan are 2 at the measure itself, 3 in Svoz osob, 4 in Nakládka below it and
// 5 in Ubytování. Layout 0 adds them up the tree: 3 + 4 = 7 for Svoz osob, then 2 + 7 + 5 = 14 for
// the measure. Layout 1 adds the same forces by resource instead, 3 + 4 = 7 for Z1 and 2 + 5 = 7
// for Z2, and comes to the same 14.
TEST_P(MeasureReportsTest, EachLayoutWritesItsReportOfTheFirstLinkedMeasure)
{
    const QString person = u"Ing. Jan Novák/Operační středisko/HZS kraje"_s;
    // Three empty cells joined by two slashes: the row is written even when the force has no
    // person.
    const QString noPerson = u"//"_s;
    const struct
    {
        const char* name;
        long layout;
        // Left empty where only the tables are compared, as in layouts 4 and 8.
        QStringList outline;
        QStringList tables;
    } cases[] = {
        {"0: per procedure its tables, and the force totals up the tree",
         0,
         {u"H1|Sestava"_s, u"B|Evakuace obyvatel"_s, u"T|Ident."_s, u"B|Svoz osob"_s, u"T|Ident."_s, u"T|Ident."_s,
          u"B|Nakládka"_s, u"T|Ident."_s, u"T|Ident."_s, u"T|Nakládka celkem sil:"_s, u"T|Svoz osob celkem sil:"_s,
          u"B|Ubytování"_s, u"T|Ident."_s, u"T|Ubytování celkem sil:"_s, u"T|Evakuace obyvatel celkem sil:"_s},
         {kForceSumHeader + u" = Z2/Policie/2"_s, kForceSumHeader + u" = Z1/Hasiči/3"_s,
          kMeansSumHeader + u" = Z3/Autobus městský/ks/2,00"_s, kForceSumHeader + u" = Z1/Hasiči/4"_s,
          kMeansSumHeader + u" = Z4/Nafta motorová/l/50,00"_s, u"Nakládka celkem sil:/4 = "_s,
          u"Svoz osob celkem sil:/7 = "_s, kForceSumHeader + u" = Z2/Policie/5"_s, u"Ubytování celkem sil:/5 = "_s,
          u"Evakuace obyvatel celkem sil:/14 = "_s}},
        {"1: the measure's forces summed, with the total",
         1,
         {u"H1|Sestava"_s, u"T|Ident."_s, u"T|Celkem sil:"_s},
         {kForceSumHeader + u" = Z1/Hasiči/7; Z2/Policie/7"_s, u"Celkem sil:/14 = "_s}},
        {"2: the measure's means summed, without a total",
         2,
         {u"H1|Sestava"_s, u"T|Ident."_s},
         {kMeansSumHeader + u" = Z3/Autobus městský/ks/2,00; Z4/Nafta motorová/l/50,00"_s}},
        {"3: every task with all its resources",
         3,
         {u"H1|Sestava"_s, u"B|Evakuace obyvatel"_s, u"B|Vyhlásit (U1)"_s, u"T|Osoba"_s, u"B|Svoz osob"_s,
          u"B|Přistavit (U2)"_s, u"B|Technická skupina:"_s, u"T|Osoba"_s, u"B|Dopravní prostředky:"_s,
          u"T|Název prostředku"_s, u"B|Nakládka"_s, u"B|Naložit (U3)"_s, u"B|Technická skupina:"_s, u"T|Osoba"_s,
          u"B|Motorová nafta:"_s, u"T|Název prostředku"_s, u"B|Ubytování"_s, u"B|Ubytovat (U4)"_s, u"T|Osoba"_s},
         {u"Osoba/Název org.jedn./Název organizace/Adresa pracoviště/Název funkce = ////"_s,
          u"Osoba/Název org.jedn./Název organizace/Adresa pracoviště/Název funkce = "_s + person + u"//Velitel"_s,
          u"Název prostředku/Ident.zdroje/MJ/Počet/Název organizace/Adresa pracoviště/Název skladu/Název budovy "
          "(areálu) = Autobus městský/Z3/ks/2////"_s,
          u"Osoba/Název org.jedn./Název organizace/Adresa pracoviště/Název funkce = "_s + person + u"//Velitel"_s,
          u"Název prostředku/Ident.zdroje/MJ/Počet/Název organizace/Adresa pracoviště/Název skladu/Název budovy "
          "(areálu) = Nafta motorová/Z4/l/50////"_s,
          u"Osoba/Název org.jedn./Název organizace/Adresa pracoviště/Název funkce = ////"_s}},
        {"4: the same by identification alone",
         4,
         {},
         {u"Osoba/Název org.jedn./Název organizace = "_s + noPerson,
          u"Osoba/Název org.jedn./Název organizace = "_s + person,
          u"Název prostředku/Ident.zdroje/MJ/Počet = Autobus městský/Z3/ks/2"_s,
          u"Osoba/Název org.jedn./Název organizace = "_s + person,
          u"Název prostředku/Ident.zdroje/MJ/Počet = Nafta motorová/Z4/l/50"_s,
          u"Osoba/Název org.jedn./Název organizace = "_s + noPerson}},
        {"5: means with parameters only",
         5,
         {u"H1|Sestava"_s, u"B|Zdroj: \tAutobus"_s, u"T|Parametr"_s},
         {u"Parametr/Hodnota/Poznámka = Palivo [druh]/nafta/z katalogu"_s}},
        {"6: the measure's forces listed",
         6,
         {u"H1|Sestava"_s, u"T|Ident."_s},
         {u"Ident./Název síly = Z1/Hasiči; Z2/Policie"_s}},
        {"7: the measure's means listed",
         7,
         {u"H1|Sestava"_s, u"T|Ident."_s},
         {u"Ident./Název prostředku/MJ = Z3/Autobus městský/ks; Z4/Nafta motorová/l"_s}},
        {"8: identification with the force's name",
         8,
         {},
         {u"Název zdroje/Osoba/Název org.jedn./Název organizace = Policie///"_s,
          u"Název zdroje/Osoba/Název org.jedn./Název organizace = Hasiči/"_s + person,
          u"Název prostředku/Ident.zdroje/MJ/Počet = Autobus městský/Z3/ks/2"_s,
          u"Název zdroje/Osoba/Název org.jedn./Název organizace = Hasiči/"_s + person,
          u"Název prostředku/Ident.zdroje/MJ/Počet = Nafta motorová/Z4/l/50"_s,
          u"Název zdroje/Osoba/Název org.jedn./Název organizace = Policie///"_s}},
        {"a code without a layout", 9, {u"H1|Sestava"_s}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(RunLayout(c.layout)) << m_strError.toStdString();
        ASSERT_TRUE(m_messages.m_messages.empty()) << m_messages.m_messages.front().second.toStdString();
        // An empty list can't be a real expectation, since even a code without a layout writes the
        // chapter heading.
        if (!c.outline.isEmpty()) {
            EXPECT_EQ(Outline(), c.outline);
        }
        EXPECT_EQ(TableTexts(), c.tables);
    }
}

// The summed and listed layouts 1, 2, 6 and 7 all come to 15250. In layout 1 the total's first
// cell spans the two columns before the count: 2000 + 11500 = 13500.
TEST_P(MeasureReportsTest, TheTablesHaveTheirWidthsAndTheTotalRowItsCells)
{
    const struct
    {
        long layout;
        // One list for each table from the start of the document; later tables may be left out, as
        // for layout 3, which writes six and checks three.
        std::vector<std::vector<int>> widths;
    } cases[] = {
        {1, {{2000, 11500, 1750}, {13500, 1750}}},
        {2, {{2000, 10000, 1500, 1750}}},
        {3,
         {{8000, 4000, 5500, 4000, 3500},
          {8000, 4000, 5500, 4000, 3500},
          {6000, 3000, 1250, 1500, 3500, 4000, 3000, 3000}}},
        {4, {{8000, 4000, 5500}, {8000, 4000, 5500}, {10000, 3000, 1250, 1500}}},
        {5, {{5000, 3000, 7000}}},
        {6, {{2000, 13250}}},
        {7, {{2000, 11750, 1500}}},
        {8, {{6000, 6000, 4000, 5500}, {6000, 6000, 4000, 5500}, {10000, 3000, 1250, 1500}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        ASSERT_TRUE(RunLayout(c.layout)) << m_strError.toStdString();
        const std::vector<STable> tables = Tables();
        // At least as many tables as listed, so that the loop below stays within range.
        ASSERT_GE(tables.size(), c.widths.size());
        for (size_t i = 0; i < c.widths.size(); ++i)
            EXPECT_EQ(tables[i].widths, c.widths[i]) << i;
    }
    // The total row: both cells bold within a double frame.
    ASSERT_TRUE(RunLayout(1)) << m_strError.toStdString();
    const CZyrDocTable* total = nullptr;
    // Each table found replaces the one before, so the pointer ends at the last table of the last
    // section, which is the total.
    for (const CZyrDocBlock& block : m_word.word.GetActiveDocument().model.m_sections.back().body)
        if (const auto* table = std::get_if<CZyrDocTable>(&block))
            total = table;
    ASSERT_NE(total, nullptr);
    // A single row shows that the total is a table of its own and not the last row of the sums.
    ASSERT_EQ(total->rows.size(), 1u);
    for (const CZyrDocCell& cell : total->rows[0].cells) {
        EXPECT_TRUE(cell.borders.bDoubleTop && cell.borders.bDoubleBottom && cell.borders.bDoubleLeft &&
                    cell.borders.bDoubleRight);
        ASSERT_FALSE(cell.paragraphs[0].inlines.empty());
        // Bold that isn't set counts as not bold, so it has to be given explicitly.
        EXPECT_TRUE(cell.paragraphs[0].inlines[0].format.bBold.value_or(false));
    }
    // An alignment that isn't set counts as 0 and fails too.
    EXPECT_EQ(total->rows[0].cells[1].paragraphs[0].format.nAlignment.value_or(0), 1);
}

// A limit takes in the named procedure alone, without those below it: Svoz osob totals 3 here,
// though it is 7 in the full report with Nakládka. A name that matches no procedure leaves just
// the chapter heading, and so does a procedure without means that have parameters in layout 5. If
// the quotes in the last name ended the literal, its condition would hold for every row and the
// sums would appear.
TEST_P(MeasureReportsTest, AProcedureNameLimitsEveryLayoutToThatProcedureAndIsOnlyAValue)
{
    const struct
    {
        const char* name;
        long layout;
        QString procedure;
        QStringList outline;
        QStringList tables;
    } cases[] = {
        {"layout 0 prints the procedure's block and its own total",
         0,
         u"Svoz osob"_s,
         {u"H1|Sestava"_s, u"B|Svoz osob"_s, u"T|Ident."_s, u"T|Ident."_s, u"T|Svoz osob celkem sil:"_s},
         {kForceSumHeader + u" = Z1/Hasiči/3"_s, kMeansSumHeader + u" = Z3/Autobus městský/ks/2,00"_s,
          u"Svoz osob celkem sil:/3 = "_s}},
        {"layout 1 sums the procedure's forces",
         1,
         u"Nakládka"_s,
         {u"H1|Sestava"_s, u"T|Ident."_s, u"T|Celkem sil:"_s},
         {kForceSumHeader + u" = Z1/Hasiči/4"_s, u"Celkem sil:/4 = "_s}},
        {"layout 4 prints that procedure alone",
         4,
         u"Ubytování"_s,
         {u"H1|Sestava"_s, u"B|Ubytování"_s, u"B|Ubytovat (U4)"_s, u"T|Osoba"_s},
         {u"Osoba/Název org.jedn./Název organizace = //"_s}},
        {"layout 5 limits the means", 5, u"Nakládka"_s, {u"H1|Sestava"_s}, {}},
        {"an apostrophe in the name is part of the name", 0, u"Svoz' osob"_s, {u"H1|Sestava"_s}, {}},
        {"an apostrophe cannot widen the condition", 1, u"x' OR 'a' = 'a"_s, {u"H1|Sestava"_s}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(RunLayout(c.layout, c.procedure)) << m_strError.toStdString();
        ASSERT_TRUE(m_messages.m_messages.empty()) << m_messages.m_messages.front().second.toStdString();
        // Every case gives its outline, so it is compared without the check for an empty one.
        EXPECT_EQ(Outline(), c.outline);
        EXPECT_EQ(TableTexts(), c.tables);
    }
}

TEST_P(MeasureReportsTest, WhatTheMeasureLacksIsLeftOutWithoutAMessage)
{
    // The measure without requirements linked first: the second link is never reported.
    Exec(u"UPDATE KpData SET nAnPrj = 110 WHERE nKpData = 82"_s);
    // The measure with all the data is now linked second, so a report that went on to it would
    // write tables and fail the checks below.
    Exec(u"UPDATE KpData SET nAnPrj = 100 WHERE nKpData = 83"_s);
    for (const long layout : {1L, 2L, 5L, 6L, 7L}) {
        SCOPED_TRACE(layout);
        ASSERT_TRUE(RunLayout(layout)) << m_strError.toStdString();
        EXPECT_EQ(Outline(), (QStringList{u"H1|Sestava"_s}));
        EXPECT_TRUE(Tables().empty());
    }
    // With no link left there is no measure at all, and the report is still expected to succeed
    // with its heading alone.
    Exec(u"DELETE FROM KpData WHERE nKpObj = 72"_s);
    ASSERT_TRUE(RunLayout(0)) << m_strError.toStdString();
    EXPECT_EQ(Outline(), (QStringList{u"H1|Sestava"_s}));
    EXPECT_TRUE(m_messages.m_messages.empty());
}

// A resource appears in layout 5 once it has parameters, from the catalogue or of its own. The
// changes give Z3 no name, so its heading falls back to the ident, and give Z4 a parameter of its
// own, which brings it into the report.
TEST_P(MeasureReportsTest, TheParameterReportHeadsANamelessResourceByItsIdentAndShowsItsOwnParameters)
{
    const QString own = QString::number(m_nOwnNode);
    // The parameter type is looked up by name, as its key isn't fixed in the test. If the type
    // were missing, the empty text would make the INSERT below invalid.
    const QString parameter = QueryRows(Db(), u"SELECT nTypu FROM Typy WHERE NazTypu = 'Stav tachometru'"_s).value(0);
    Exec(u"UPDATE AnZdroje SET NazAnZdroje = NULL WHERE nAnZdroje = 132"_s);
    Exec(u"INSERT INTO AnZdrojePar (nAnZdrojePar, gAnZdrojePar, nUzlu, nAnZdroje, nTypuPar, HodnParNum, Pozn) VALUES "
         "(320, 'G-ZP-320', %1, 133, %2, 12500, 'při výjezdu')"_s.arg(own, parameter));
    ASSERT_TRUE(RunLayout(5)) << m_strError.toStdString();
    const QStringList outline = Outline();
    EXPECT_EQ(outline, (QStringList{u"H1|Sestava"_s, u"B|Zdroj: \tZ3"_s, u"T|Parametr"_s, u"B|Zdroj: \tNafta"_s,
                                    u"T|Parametr"_s}));
    const std::vector<STable> tables = Tables();
    ASSERT_EQ(tables.size(), 2u);
    // The table of own parameters has three equal columns, while the catalogue's has 5000, 3000
    // and 7000; both add up to 15000.
    EXPECT_EQ(tables[1].widths, (std::vector<int>{5000, 5000, 5000}));
    ASSERT_EQ(tables[1].rows.size(), 1u);
    EXPECT_EQ(tables[1].rows[0][0], u"Stav tachometru"_s);
    // Looks only for the first digits of 12500, so the check holds whatever separates the
    // thousands.
    EXPECT_TRUE(tables[1].rows[0][1].contains(u"12"_s)) << tables[1].rows[0][1].toStdString();
    const QString text = Text();
    EXPECT_TRUE(text.contains(u"Katalogový název: Autobus městský\rMJ: ks\r"_s)) << text.toStdString();
    // In the text each paragraph ends with \r, so two in a row mean an empty line before the
    // parameters.
    EXPECT_TRUE(text.contains(u"MJ: l\r\rParametry zdroje:\r"_s)) << text.toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(MeasureReportsTest);

} // namespace ZYR_UNITY_ID
} // namespace
