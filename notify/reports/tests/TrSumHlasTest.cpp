/*
 * Runs CTrSumHlas against a database through one table-driven test. The fixture first stores the
 * nodes, definitions, measures and events that the reports refer to. Each case then adds its own
 * reports with Insert, sets the answer to the question, executes the sum on one report and
 * compares the message or error, and finally the values left in the database. Rows of earlier
 * cases stay while the loop runs, so report numbers and situation times decide what a case can
 * see. In the summing cases, a report counted by mistake changes the expected total.
 */
#include "notify/reports/TrSumHlas.h"

#include "product/core/testkit/RegisterRecordsetTest.h"

#include <set>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Has to equal the 9002 that SetUp writes into its SQL as plain text; changing one alone leaves
// the foreign reports pointing at a node that SetUp did not insert.
constexpr long kForeignNode = 9002;

// A parameter of a report: the report and its part are made with the first of their rows. A
// report without an event is a template; a row without a definition makes the report (and a
// part, with an order) alone.
struct SPar
{
    // The key, and for a report with an event also its PorHlas. Insert makes each number once per
    // test, so a number reused by a later case would add to the old report.
    long report;
    // 0 means no event; then both nUdal and PorHlas are stored as NULL.
    long event;
    // Goes into an ODBC {ts '...'} literal, so it needs the form yyyy-mm-dd hh:mm:ss. The same
    // time is stored as DatSit and DatHlas.
    const char* time;
    // Keep it below 10: it is the last digit of the part's key. 0 leaves the report without this
    // part.
    long partOrder = 1;
    // 0 stops after the part, so no parameter is stored.
    long definition = 7;
    long order = 1;
    // Pasted unquoted into the SQL as a number. A null pointer becomes SQL NULL, a parameter that
    // nobody filled in.
    const char* number = nullptr;
    // The owner of all that the row creates. Rows of the foreign node also name its event 11 and
    // its definition 17.
    long node = 1;
};

// The definitions "Hladina" and "Srážky" (numbers) and "Stav" (text) of the own node, and the
// foreign node's own "Hladina". Events with their measures, by record number and kind of event:
// 10 "12", 11 "120" (of the foreign node), 12 "12-A", 13 "13", 14 "12" simulated, 15 "12_A",
// 16 "12XA", 17 and 18 without a number; all others real.
class TrSumHlasTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before anything is written.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The order follows the references: node 9002 before the rows it owns, and measures before
        // the events that name them. Event n belongs to measure n + 100, and its kind is that
        // measure's KodReseni: event 14 has measure 114 with 0, so it is simulated although its
        // number "12" equals that of event 10.
        for (const QString& sql : {
                 u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (9002, 'G-U-F', 'Cizí')"_s,
                 u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar, KodSitPar) VALUES "
                 "(7, 'G-SP-7', 1, 'Hladina', 1), (8, 'G-SP-8', 1, 'Srážky', 1), (9, 'G-SP-9', 1, 'Stav', 0), "
                 "(17, 'G-SP-17', 9002, 'Hladina', 1)"_s,
                 u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj, KodReseni) VALUES "
                 "(110, 'G-A-10', 1, 'A10', 'Povodeň', 1), (111, 'G-A-11', 9002, 'A11', 'Povodeň', 1), "
                 "(112, 'G-A-12', 1, 'A12', 'Povodeň', 1), (113, 'G-A-13', 1, 'A13', 'Požár', 1), "
                 "(114, 'G-A-14', 1, 'A14', 'Cvičení', 0), (115, 'G-A-15', 1, 'A15', 'Sesuv', 1), "
                 "(116, 'G-A-16', 1, 'A16', 'Sesuv', 1), (117, 'G-A-17', 1, 'A17', 'Vichřice', 1), "
                 "(118, 'G-A-18', 1, 'A18', 'Vichřice', 1)"_s,
                 u"INSERT INTO Udal (nUdal, gUdal, nUzlu, nAnPrj, IdeEvidUdal) VALUES "
                 "(10, 'G-E-10', 1, 110, '12'), (11, 'G-E-11', 9002, 111, '120'), (12, 'G-E-12', 1, 112, '12-A'), "
                 "(13, 'G-E-13', 1, 113, '13'), (14, 'G-E-14', 1, 114, '12'), (15, 'G-E-15', 1, 115, '12_A'), "
                 "(16, 'G-E-16', 1, 116, '12XA'), (17, 'G-E-17', 1, 117, NULL), (18, 'G-E-18', 1, 118, NULL)"_s,
             })
            Exec(sql);
    }

    // Turns each row into up to three inserts and skips the report or part that an earlier row
    // already made. The event and time of a report therefore come from its first row alone; later
    // rows only add parts and parameters.
    void Insert(const std::vector<SPar>& rows)
    {
        for (const SPar& p : rows) {
            const QString node = QString::number(p.node);
            const QString report = QString::number(p.report);
            // The set's insert tells whether the number is new, which saves a query and avoids a
            // duplicate key.
            if (m_reports.insert(p.report).second)
                Exec(u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, IdeHlas, NazHlas, DatSit, DatHlas) "
                     "VALUES (%1, 'G-H-%1', %2, %3, %4, 'H%1', 'Hlášení %1', {ts '%5'}, {ts '%5'})"_s.arg(
                         report, node, p.event ? QString::number(p.event) : u"NULL"_s, p.event ? report : u"NULL"_s,
                         QLatin1String(p.time)));
            if (p.partOrder == 0)
                continue;
            // Report 8 with part order 2 gives key 82. An order of 12 would give 92, the key of
            // part 2 of report 9.
            const long part = p.report * 10 + p.partOrder;
            if (m_parts.insert(part).second)
                Exec(u"INSERT INTO HlasCast (nHlasCast, gHlasCast, nUzlu, nHlas, PorHlasCast, NazHlasCast) VALUES "
                     "(%1, 'G-C-%1', %2, %3, %4, 'Část')"_s.arg(QString::number(part), node, report,
                                                                QString::number(p.partOrder)));
            if (p.definition == 0)
                continue;
            // Counted up before use, so the first parameter gets key 101; the counter runs on over
            // all cases.
            ++m_nParameter;
            Exec(u"INSERT INTO HlasPar (nHlasPar, gHlasPar, nUzlu, nHlasCast, nSitPar, PorHlasPar, HodnParNum) "
                 "VALUES (%1, 'G-P-%1', %2, %3, %4, %5, %6)"_s.arg(
                     QString::number(m_nParameter), node, QString::number(part), QString::number(p.definition),
                     QString::number(p.order), p.number ? QLatin1String(p.number) : QLatin1String("NULL")));
        }
    }

    std::set<long> m_reports;
    std::set<long> m_parts;
    long m_nParameter = 100;
};

// One run of the sum: the rows to add before it, the report to run it on and what must come out.
struct SumCase
{
    const char* name;
    // Each case at a situation time of its own, so that the cases do not meet.
    std::vector<SPar> rows;
    // Need not be among the rows: 999 is not inserted by any case and stands for a report that no
    // longer exists.
    long report;
    // The expected result of Execute, which also decides whether the message is looked for among
    // the shown messages or in the error text.
    bool ok;
    // The message after the commit, or the error of the failure.
    const char* message;
    // The report's parameters, "order|value in thousandths", by part and order.
    QStringList values;
    bool answer = true;
};

// All cases share one test and one database, so the fixture's rows are written only once for the
// whole table.
TEST_P(TrSumHlasTest, SumsTheSameParameterOfTheOtherReportsOfTheEventKindAndTime)
{
    // The fixed start of the success message; a case gives just the count in brackets, which is
    // the number of parameters that received a sum.
    const char* kSummed =
        "Do situačního hlášení byly sečteny číselné údaje z jiných hlášení ze stejného situačního času! ";
    const char* kNothingElse = "K situačnímu hlášení nebyly nalezeny žádné jiné hlášení s vyplněnými číselnými údaji!";
    const char* kT1 = "2026-03-01 08:00:00";
    const char* kT2 = "2026-03-02 08:00:00";
    const char* kT3 = "2026-03-03 08:00:00";
    const char* kT4 = "2026-03-04 08:00:00";
    const char* kT5 = "2026-03-05 08:00:00";
    const char* kT6 = "2026-03-06 08:00:00";
    const char* kT7 = "2026-03-07 08:00:00";
    const char* kT8 = "2026-03-08 08:00:00";
    const char* kT9 = "2026-03-09 08:00:00";
    // Expected values follow from the rows. In the prefix case, events "120" and "12-A" give 1 + 2
    // = 3, stored as 3000, while the 4 of event "13" would make 7000. In the underscore case,
    // "12XA" would raise 1250 to 3250 if the underscore matched any character. In the emptied
    // case, -0.5 + 2 gives 1500, and 0.000001 is cut to 0 by the cast yet still counts as filled,
    // hence "(2)". Reports 30 and 31 share a time, but report 30 has no parts and so nothing to
    // add.
    const std::vector<SumCase> cases = {
        {"2.5 and 4 replace the own value, the 4 of another node's report under its own definition",
         {{.report = 1, .event = 10, .time = kT1, .number = "1"},
          {.report = 2, .event = 10, .time = kT1, .number = "2.5"},
          {.report = 3, .event = 11, .time = kT1, .definition = 17, .number = "4", .node = kForeignNode}},
         1,
         true,
         "(1)",
         {u"1|6500"_s}},
        {"a second later, another kind, part order, parameter order or name, and a template do not count",
         {{.report = 4, .event = 10, .time = kT2, .number = "1"},
          {.report = 5, .event = 10, .time = kT2, .number = "3"},
          {.report = 6, .event = 10, .time = "2026-03-02 08:00:01", .number = "100"},
          {.report = 7, .event = 14, .time = kT2, .number = "1000"},
          {.report = 8, .event = 10, .time = kT2, .partOrder = 2, .number = "10000"},
          {.report = 8, .event = 10, .time = kT2, .order = 2, .number = "20000"},
          {.report = 9, .event = 10, .time = kT2, .definition = 8, .number = "40000"},
          {.report = 10, .event = 0, .time = kT2, .number = "80000"}},
         4,
         true,
         "(1)",
         {u"1|3000"_s}},
        {"the record number is a prefix: 12 collects 120 and 12-A, not 13",
         {{.report = 11, .event = 10, .time = kT3},
          {.report = 12, .event = 11, .time = kT3, .definition = 17, .number = "1", .node = kForeignNode},
          {.report = 13, .event = 12, .time = kT3, .number = "2"},
          {.report = 14, .event = 13, .time = kT3, .number = "4"}},
         11,
         true,
         "(1)",
         {u"1|3000"_s}},
        {"an underscore in the record number matches itself",
         {{.report = 15, .event = 15, .time = kT4},
          {.report = 16, .event = 15, .time = kT4, .number = "1.25"},
          {.report = 17, .event = 16, .time = kT4, .number = "2"}},
         15,
         true,
         "(1)",
         {u"1|1250"_s}},
        {"an empty record number collects the reports of every numbered event of the kind",
         {{.report = 18, .event = 17, .time = kT5, .number = "9"},
          {.report = 19, .event = 10, .time = kT5, .number = "1"},
          {.report = 20, .event = 13, .time = kT5, .number = "2"},
          {.report = 21, .event = 14, .time = kT5, .number = "4"},
          {.report = 22, .event = 18, .time = kT5, .number = "8"}},
         18,
         true,
         "(1)",
         {u"1|3000"_s}},
        {"a parameter that no other report filled is emptied and not counted; empty values are skipped",
         {{.report = 23, .event = 10, .time = kT6, .number = "5"},
          {.report = 23, .event = 10, .time = kT6, .definition = 8, .order = 2, .number = "7"},
          {.report = 23, .event = 10, .time = kT6, .partOrder = 2, .number = "11"},
          {.report = 24, .event = 10, .time = kT6, .number = "-0.5"},
          {.report = 24, .event = 10, .time = kT6, .definition = 8, .order = 2},
          {.report = 25, .event = 10, .time = kT6, .number = "2"},
          {.report = 25, .event = 10, .time = kT6, .partOrder = 2, .number = "0.000001"}},
         23,
         true,
         "(2)",
         {u"1|1500"_s, u"2|<NULL>"_s, u"1|0"_s}},
        {"a report with text parameters only has no numeric data and keeps its values",
         {{.report = 26, .event = 10, .time = kT7, .definition = 9, .number = "5"},
          {.report = 27, .event = 10, .time = kT7, .definition = 9, .number = "6"}},
         26,
         false,
         "V situačním hlášení nebyly nalezeny žádné číselné údaje!",
         {u"1|5000"_s}},
        {"no other value: the values cleared on the way come back",
         {{.report = 28, .event = 10, .time = kT8, .number = "5"},
          {.report = 28, .event = 10, .time = kT8, .definition = 8, .order = 2, .number = "6"},
          {.report = 29, .event = 13, .time = kT8, .number = "7"}},
         28,
         false,
         kNothingElse,
         {u"1|5000"_s, u"2|6000"_s}},
        {"a report without parts",
         {{.report = 30, .event = 10, .time = kT9, .partOrder = 0}},
         30,
         false,
         "Hlášení nemá žádné části s parametry!",
         {}},
        {"a report that is gone", {}, 999, false, "Hlášení nebylo nalezeno!", {}},
        {"another node's report cannot take the sum and keeps its values",
         {{.report = 31, .event = 11, .time = kT9, .definition = 17, .number = "5", .node = kForeignNode},
          {.report = 32, .event = 10, .time = kT9, .number = "1"}},
         31,
         false,
         "Vybraný záznam nelze uložit, protože patří cizímu uzlu!",
         {u"1|5000"_s}},
        {"No to the question changes nothing",
         {{.report = 33, .event = 10, .time = "2026-03-10 08:00:00", .number = "5"},
          {.report = 34, .event = 10, .time = "2026-03-10 08:00:00", .number = "1"}},
         33,
         false,
         "",
         {u"1|5000"_s},
         false},
    };
    CRecordingMessages& messages = Product().m_messages;
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.name);
        Insert(c.rows);
        // The recorder belongs to the product and outlives a case, so the messages and questions
        // of the previous one have to go first.
        messages.m_messages.clear();
        messages.m_questions.clear();
        messages.m_answers = {c.answer};
        CTrSumHlas sum(c.report);
        EXPECT_EQ(sum.Execute(), c.ok);
        // The question is expected exactly once in every case, even for a missing report or a
        // foreign node's, so those refusals come after it.
        EXPECT_EQ(messages.m_questions, QStringList{u"Přejete si do situačního hlášení sečíst číselné údaje z jiných "
                                                    "hlášení ze stejného situačního času?"_s});
        if (c.ok) {
            // An assertion that ends the test, because the next two lines read element 0. It ends
            // the remaining cases too.
            ASSERT_EQ(messages.m_messages.size(), 1u);
            EXPECT_EQ(messages.m_messages[0].first, EZyrMessage::Warning);
            EXPECT_EQ(messages.m_messages[0].second, QString::fromUtf8(kSummed) + QString::fromUtf8(c.message));
        } else {
            EXPECT_EQ(sum.GetErrorText(), QString::fromUtf8(c.message));
        }
        // Read after failures as well, which proves that a refused or cancelled sum left the old
        // values. Thousandths as an integer avoid comparing decimal text: 6.5 is read as 6500. The
        // sort by part and then parameter fixes the order of the expected list.
        EXPECT_EQ(Rows(u"SELECT p.PorHlasPar, CAST(p.HodnParNum * 1000 AS INTEGER) FROM HlasPar p JOIN HlasCast c "
                       "ON c.nHlasCast = p.nHlasCast WHERE c.nHlas = %1 ORDER BY c.PorHlasCast, p.PorHlasPar"_s.arg(
                           c.report)),
                  c.values);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrSumHlasTest);

} // namespace ZYR_UNITY_ID
} // namespace
