/*
 * Checks, against rows inserted by hand, how CTrCopyHlas copies a situation report or a template
 * together with its parts, parameters and definitions. The first fixture fills two nodes and
 * copies by source key; the second adds organisations, solvers and resolutions on top of it and
 * drives the same command through its wizard pages, with a page runner in place of a dialog. Keys
 * and dates in the INSERT statements are the ones the expected texts rely on, so a changed row
 * usually changes several expectations. Inside a test the cases share one database: some build on
 * the rows left behind, others clean up after themselves. The renaming of templates is checked
 * alone, without a database.
 */
#include "notify/reports/TrCopyHlas.h"

#include "framework/data/ZyrUser.h"
#include "measures/RsAnPrj.h"
#include "measures/RsHlas.h"
#include "measures/RsUdal.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "product/core/testkit/ShellAppTestSupport.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"

#include <vector>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Has to stay equal to the key of event E1 in the inserted rows, because the copies made for it
// are expected to carry nUdal 10.
constexpr long kEvent = 10;

// The own node 1 with event 10, the definition "Hladina" (one allowed number), template 1 S01
// "Povodeň - S01" with a part asking for it, template 5 P01 "Prázdná" without parts and report 2 of
// the event with a filled part. Node 9002 with its own "Hladina" (two allowed numbers) and
// "Srážky", its template 3 S01 "Cizí povodeň", template 6 S01 "Prázdná" and its report 4.
class TrCopyHlasTest : public RegisterRecordsetTest
{
protected:
    // Inserts parents before the rows that name them: nodes, events and persons, then definitions
    // and their values, then reports, parts and parameters. Another order would break on a
    // database that enforces the references.
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked for here, or the inserts would run without a usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (
            const QString& sql : {
                // In Hlas a row with nUdal NULL is a template and a row with an event is a report;
                // the queries below tell them apart by that. The {ts '...'} form is the ODBC
                // timestamp escape, which the driver turns into the database's own syntax.
                u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (9002, 'G-U-F', 'Cizí')"_s,
                u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal) VALUES (10, 'G-UD-10', 1, 'E1'), "
                "(12, 'G-UD-12', 9002, 'F1')"_s,
                u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni) VALUES (70, 'G-O-70', 9002, 'Novák')"_s,
                u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar, KodSitPar) VALUES "
                "(7, 'G-SP-7', 1, 'Hladina', 1), (8, 'G-SP-8', 9002, 'Hladina', 2), (9, 'G-SP-9', 9002, 'Srážky', 0)"_s,
                u"INSERT INTO SitParHodn (nSitParHodn, gSitParHodn, nUzlu, nSitPar, HodnParNum, HodnParText) VALUES "
                "(60, 'G-V-60', 1, 7, '10', NULL), (61, 'G-V-61', 9002, 8, '20', NULL), "
                "(62, 'G-V-62', 9002, 8, '30', NULL), (63, 'G-V-63', 9002, 9, NULL, 'silné')"_s,
                u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, nOsobyHlas, IdeHlas, NazHlas, KomTermin, "
                "PoznHlas, DatSit, DatHlas) VALUES "
                "(1, 'G-H-1', 1, NULL, NULL, NULL, 'S01', 'Povodeň - S01 stará', NULL, 'šablona', NULL, NULL), "
                "(5, 'G-H-5', 1, NULL, NULL, NULL, 'P01', 'Prázdná', NULL, NULL, NULL, NULL), "
                "(2, 'G-H-2', 1, 10, 1, NULL, 'H01', 'Hlášení', 'zítra', 'poznámka', "
                "{ts '2026-01-05 08:30:00'}, {ts '2026-01-05 09:00:00'}), "
                "(3, 'G-H-3', 9002, NULL, NULL, NULL, 'S01', 'Cizí povodeň', NULL, NULL, NULL, NULL), "
                "(6, 'G-H-6', 9002, NULL, NULL, NULL, 'S01', 'Prázdná', NULL, NULL, NULL, NULL), "
                "(4, 'G-H-4', 9002, 12, 3, 70, 'C01', 'Cizí hlášení', 'hned', NULL, "
                "{ts '2026-01-06 10:00:00'}, {ts '2026-01-06 10:30:00'})"_s,
                u"INSERT INTO HlasCast (nHlasCast, gHlasCast, nUzlu, nHlas, PorHlasCast, NazHlasCast, PoznHlasCast) "
                "VALUES (40, 'G-C-40', 1, 1, 1, 'Stav', 'ps'), (41, 'G-C-41', 1, 2, 1, 'Stav', 'pr'), "
                "(42, 'G-C-42', 9002, 3, 1, 'Voda', NULL), (43, 'G-C-43', 9002, 4, 1, 'Voda', 'pc'), "
                "(44, 'G-C-44', 9002, 6, 1, 'Prázdná', NULL)"_s,
                u"INSERT INTO HlasPar (nHlasPar, gHlasPar, nUzlu, nHlasCast, nSitPar, PorHlasPar, PoznHlasPar, "
                "HodnParNum, HodnParText) VALUES "
                "(50, 'G-P-50', 1, 40, 7, 1, NULL, NULL, NULL), (51, 'G-P-51', 1, 41, 7, 1, 'x', '12.5', 'vysoká'), "
                "(52, 'G-P-52', 9002, 42, 8, 1, NULL, NULL, NULL), (53, 'G-P-53', 9002, 42, 9, 2, NULL, NULL, NULL), "
                "(54, 'G-P-54', 9002, 43, 8, 1, 'y', '99', 'max')"_s,
            })
            Exec(sql);
    }
};

// One copy by source key together with what the tables must hold afterwards. A check is a query
// and its complete list of rows in order, so an extra row fails as well as a missing one.
struct CopyCase
{
    // Shown by SCOPED_TRACE with each failure, which is the only way to tell the cases of the loop
    // apart.
    const char* name;
    long source;
    // Key of the event that receives the report; with 0 the copy becomes a template and its nUdal
    // stays NULL.
    long event;
    // False means that Execute has to refuse and leave no new key; the checks then show that the
    // old rows survived.
    bool ok;
    // Each query with the new key for %1 and the rows it reads then.
    std::vector<std::pair<const char*, QStringList>> checks;
};

// Each case runs on the rows the cases before it left.
TEST_P(TrCopyHlasTest, CopiesReportsAndTemplatesIntoTheOwnNode)
{
    // The columns come back joined by a bar, with nothing between two bars for NULL. So
    // 1|||S02|Povodeň - S02||| is a template of node 1 without event, number, term, note or
    // person.
    const char* kRow = "SELECT nUzlu, nUdal, PorHlas, IdeHlas, NazHlas, KomTermin, PoznHlas, nOsobyHlas "
                       "FROM Hlas WHERE nHlas = %1";
    // The left join keeps a part that has no parameters. A report without parts gives no rows,
    // which is what the copy of template 5 expects.
    const char* kParts = "SELECT c.nUzlu, c.NazHlasCast, c.PoznHlasCast, p.nSitPar, p.PorHlasPar, p.PoznHlasPar, "
                         "p.HodnParText FROM HlasCast c LEFT JOIN HlasPar p ON p.nHlasCast = c.nHlasCast "
                         "WHERE c.nHlas = %1 ORDER BY c.PorHlasCast, p.PorHlasPar";
    const char* kOwnTemplates = "SELECT IdeHlas, NazHlas FROM Hlas WHERE nUzlu = 1 AND nUdal IS NULL ORDER BY IdeHlas";
    // Reads each definition of the own node once per allowed value, in the order of the value
    // keys. The cast gives the number as a whole one, so the expected text can be plain 20 or 30.
    const char* kOwnDefinitions =
        "SELECT d.NazSitPar, d.KodSitPar, v.nUzlu, CAST(v.HodnParNum AS INTEGER), v.HodnParText FROM SitPar d "
        "LEFT JOIN SitParHodn v ON v.nSitPar = d.nSitPar WHERE d.nUzlu = 1 ORDER BY d.NazSitPar, v.nSitParHodn";
    // The inserted DatHlas values all lie in January 2026, before this limit. A copy that took
    // over the date of its source, such as 2026-01-05 of report 2, would count 0 here.
    const char* kDatesStamped = "SELECT COUNT(*) FROM Hlas WHERE nHlas = %1 AND DatHlas > {ts '2026-02-01 00:00:00'}";
    // The order matters. The first copy takes number 2 in event 10, so the last one gets 3; S02 is
    // taken by the second case, so the third gets S03. The fifth replaces S01 and changes
    // "Hladina" under its old key 7: code 1 becomes 2 and the value 10 gives way to 20 and 30. The
    // last case then expects these definitions unchanged.
    const std::vector<CopyCase> cases = {
        {"a report from the event's report keeps its texts, situation time, notes and values",
         2,
         kEvent,
         true,
         {{kRow, {u"1|10|2|H01|Hlášení|zítra|poznámka|"_s}},
          {"SELECT COUNT(*) FROM Hlas n JOIN Hlas s ON s.DatSit = n.DatSit WHERE n.nHlas = %1 AND s.nHlas = 2",
           {u"1"_s}},
          {kDatesStamped, {u"1"_s}},
          {kParts, {u"1|Stav|pr|7|1|x|vysoká"_s}},
          {"SELECT COUNT(*) FROM HlasPar p JOIN HlasCast c ON c.nHlasCast = p.nHlasCast WHERE c.nHlas = %1 "
           "AND p.HodnParNum = (SELECT HodnParNum FROM HlasPar WHERE nHlasPar = 51)",
           {u"1"_s}}}},
        {"a template copied within the node takes the next identifier and drops the text after the old one",
         1,
         0,
         true,
         {{kRow, {u"1|||S02|Povodeň - S02|||"_s}},
          {"SELECT COUNT(*) FROM Hlas WHERE nHlas = %1 AND DatSit IS NOT NULL", {u"1"_s}},
          {kParts, {u"1|Stav||7|1||"_s}}}},
        {"a template without parts and without the old identifier in its name gets the suffix",
         5,
         0,
         true,
         {{kRow, {u"1|||S03|Prázdná - S03|||"_s}}, {kParts, {}}}},
        {"a foreign template whose name another own template has is refused and the replaced one stays",
         6,
         0,
         false,
         {{kOwnTemplates,
           {u"P01|Prázdná"_s, u"S01|Povodeň - S01 stará"_s, u"S02|Povodeň - S02"_s, u"S03|Prázdná - S03"_s}},
          {"SELECT COUNT(*) FROM HlasCast WHERE nHlas = 1", {u"1"_s}}}},
        {"a foreign template replaces the own one of its identifier and brings its definitions by name",
         3,
         0,
         true,
         {{kRow, {u"1|||S01|Cizí povodeň|||"_s}},
          {kOwnTemplates, {u"P01|Prázdná"_s, u"S01|Cizí povodeň"_s, u"S02|Povodeň - S02"_s, u"S03|Prázdná - S03"_s}},
          {"SELECT COUNT(*) FROM HlasCast WHERE nHlas = 1", {u"0"_s}},
          {kParts, {u"1|Voda||7|1||"_s, u"1|Voda||%2|2||"_s}},
          {kOwnDefinitions, {u"Hladina|2|1|20|"_s, u"Hladina|2|1|30|"_s, u"Srážky|0|1||silné"_s}},
          {"SELECT COUNT(*) FROM SitPar WHERE nUzlu = 9002", {u"2"_s}}}},
        {"a foreign report uses the own definition as it is and forgets the foreign person",
         4,
         kEvent,
         true,
         {{kRow, {u"1|10|3|C01|Cizí hlášení|hned||"_s}},
          {kParts, {u"1|Voda|pc|7|1|y|max"_s}},
          {kOwnDefinitions, {u"Hladina|2|1|20|"_s, u"Hladina|2|1|30|"_s, u"Srážky|0|1||silné"_s}}}},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTrCopyHlas copy(c.source);
        copy.SetEventKey(c.event);
        EXPECT_EQ(copy.Execute(), c.ok) << copy.GetErrorText().toStdString();
        // A refused copy must not report a positive key. Its checks therefore use fixed keys and
        // no %1.
        const long key = copy.GetNewReportKey();
        EXPECT_EQ(key > 0, c.ok);
        // The key of "Srážky" in the own node is given by the database when the foreign template
        // brings it, so it can't be written in the expected rows and is put in for %2. Before that
        // case the list is empty and value(0) yields an empty text, which does no harm as no
        // earlier row contains %2.
        const QStringList created = Rows(u"SELECT nSitPar FROM SitPar WHERE nUzlu = 1 AND NazSitPar = 'Srážky'"_s);
        for (const auto& [query, expected] : c.checks) {
            QStringList wanted = expected;
            for (QString& line : wanted)
                line.replace(u"%2"_s, created.value(0));
            // A plain replace leaves queries without %1 as they are, whereas arg() would warn
            // about a missing place marker.
            QString sql = QString::fromUtf8(query);
            sql.replace(u"%1"_s, QString::number(key));
            // An empty text and NULL read the same here.
            QStringList rows = Rows(sql);
            for (QString& line : rows)
                line.replace(u"<NULL>"_s, QString());
            EXPECT_EQ(rows, wanted) << query;
        }
    }
}

// The name is cut where the old identifier begins, and " - S02" follows. That suffix takes 6
// characters and is kept whole: with width 12 "Povodeň na řece" shrinks to the 6 characters
// "Povode", and with width 6 nothing of the name is left.
TEST(TrCopyHlasNameTest, RenamesATemplateAfterItsNewIdentifierWithinTheWidth)
{
    const struct
    {
        const char* name;
        const char* oldIdentifier;
        // Greatest length of the whole result, suffix included.
        int width;
        const char* expected;
    } cases[] = {
        {"Povodeň - S01", "S01", 40, "Povodeň - S02"},
        {"Povodeň", "S01", 40, "Povodeň - S02"},
        {"Povodeň - S01 jarní", "S01", 40, "Povodeň - S02"},
        {"Povodeň na řece - S01", "S01", 12, "Povode - S02"},
        {"Čeřeň", "S01", 6, " - S02"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTrCopyHlas::RenamedTemplate(QString::fromUtf8(c.name), QString::fromUtf8(c.oldIdentifier), u"S02"_s,
                                               c.width),
                  QString::fromUtf8(c.expected))
            << c.name;
}

// Event 10 E1 gets the real resolution R1 "Povodeň" of solver 30 "Štáb" of "Kraj"; event 11 E2 the
// simulated resolution R2 "Cvičení" of solver 31 "Hasiči" of "Kraj", with report 7 made before report 2.
class TrCopyHlasChoiceTest : public TrCopyHlasTest
{
protected:
    // Runs after the base rows exist, because the updates touch event 10 and templates 1 and 5.
    // The w_datupd values decide what counts as last changed: event 11 (2 January) after event 10
    // (1 January), template 5 (3 January) after template 1 (2 January).
    void SetUp() override
    {
        TrCopyHlasTest::SetUp();
        // The base SetUp may have returned early, and that doesn't stop this one.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString& sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (20, 'G-OR-20', 1, 'Kraj')"_s,
                 u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes, nOrg) VALUES (30, 'G-R-30', 1, 'Štáb', 20), "
                 "(31, 'G-R-31', 1, 'Hasiči', 20)"_s,
                 u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nRes, IdeAnPrj, NazAnPrj, KodReseni) VALUES "
                 "(40, 'G-AP-40', 1, 30, 'R1', 'Povodeň', 1), (41, 'G-AP-41', 1, 31, 'R2', 'Cvičení', 0)"_s,
                 u"UPDATE Udal SET nAnPrj = 40, w_datupd = {ts '2026-01-01 10:00:00'} WHERE nUdal = 10"_s,
                 u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal, nAnPrj, w_datupd) VALUES (11, 'G-UD-11', 1, "
                 "'E2', 41, {ts '2026-01-02 10:00:00'})"_s,
                 u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, IdeHlas, NazHlas, DatHlas) VALUES (7, "
                 "'G-H-7', 1, 11, 1, 'H02', 'Cvičné hlášení', {ts '2026-01-04 09:00:00'})"_s,
                 u"UPDATE Hlas SET w_datupd = {ts '2026-01-03 10:00:00'} WHERE nHlas = 5"_s,
                 u"UPDATE Hlas SET w_datupd = {ts '2026-01-02 10:00:00'} WHERE nHlas = 1"_s,
             })
            Exec(sql);
    }

    // The choice of the real event E1 as the page describes it.
    static SHlasSourceChoice FloodEvent()
    {
        SHlasSourceChoice choice;
        // Matches KodReseni of resolution R1. The report number and the template are not set here;
        // each case adds what it needs.
        choice.kind = 1;
        choice.organisation = u"Kraj"_s;
        choice.solver = u"Štáb"_s;
        choice.measureName = u"Povodeň"_s;
        choice.measureId = u"R1"_s;
        choice.eventNumber = u"E1"_s;
        return choice;
    }
};

// The page's choice names the source: a report of the described event by its number, or a
// template that then makes a report of that event; the template page names a template alone.
TEST_P(TrCopyHlasChoiceTest, ThePagesChoiceNamesTheSourceAndTheEvent)
{
    // Starts from a new FloodEvent() on each call, so a change made for one case can't reach
    // another.
    const auto with = [](auto change) {
        SHlasSourceChoice choice = FloodEvent();
        change(choice);
        return choice;
    };
    const struct
    {
        const char* name;
        CTrCopyHlas::EWizardPage page;
        SHlasSourceChoice choice;
        // Event set on the command before the page runs. On the new-report page it is 0 because
        // the choice itself describes the event; the template page chooses no event, so event 11
        // has to come from here.
        long callerEvent;
        // The new row's event, number and name, or the error.
        QString expected;
    } cases[] = {
        {"the event's report by its number", CTrCopyHlas::kNewReportPage,
         with([](SHlasSourceChoice& c) { c.reportNumber = u"1"_s; }), 0, u"10|2|Hlášení"_s},
        {"a template identifier wins over the number", CTrCopyHlas::kNewReportPage, with([](SHlasSourceChoice& c) {
             c.reportNumber = u"1"_s;
             c.templateId = u"P01"_s;
         }),
         0, u"10|2|Prázdná"_s},
        {"a number the event has no report of", CTrCopyHlas::kNewReportPage,
         with([](SHlasSourceChoice& c) { c.reportNumber = u"7"_s; }), 0, u"Nepodařilo se nalézt zadané hlášení!"_s},
        {"the simulated kind does not describe the real event", CTrCopyHlas::kNewReportPage,
         with([](SHlasSourceChoice& c) {
             // No event fits the description now. With a report number given this is told as a
             // missing report; with a template given, as in the solver case below, it is told as a
             // missing event.
             c.kind = 0;
             c.reportNumber = u"1"_s;
         }),
         0, u"Nepodařilo se nalézt zadané hlášení!"_s},
        {"an unknown template", CTrCopyHlas::kNewReportPage, with([](SHlasSourceChoice& c) { c.templateId = u"X9"_s; }),
         0, u"Nepodařilo se nalézt zadanou šablonu hlášení!"_s},
        {"a solver with an apostrophe describes no event", CTrCopyHlas::kNewReportPage, with([](SHlasSourceChoice& c) {
             // The whole text has to be compared as one solver name, which no row has. If its
             // first quote ended the SQL literal, the rest would be read as a condition and an
             // event could be found.
             c.solver = u"Štáb' OR 'a' = 'a"_s;
             c.templateId = u"P01"_s;
         }),
         0, u"Nepodařilo se nalézt zadanou událost!"_s},
        {"the template page's template for the caller's event", CTrCopyHlas::kTemplatePage,
         with([](SHlasSourceChoice& c) { c.templateId = u"S01"_s; }), 11, u"11|2|Povodeň - S01 stará"_s},
        {"the template page's unknown template", CTrCopyHlas::kTemplatePage,
         with([](SHlasSourceChoice& c) { c.templateId = u"O'Neill"_s; }), 11,
         u"Nepodařilo se nalézt šablonu situačního hlášení: 'O'Neill'!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTrCopyHlas copy(c.page, nullptr);
        copy.SetEventKey(c.callerEvent);
        // Execute calls this in place of showing the page, and the returned value decides whether
        // the copy goes on.
        copy.SetPageRunner([&c](CTrCopyHlas& command) {
            return command.GetWizardPage() == CTrCopyHlas::kNewReportPage ? command.ChooseSource(c.choice)
                                                                          : command.ChooseTemplate(c.choice.templateId);
        });
        Product().m_messages.m_messages.clear();
        // The field expected holds either an error or a row, so a case that ends the other way
        // fails on the comparison: an error text never equals a row, nor a row an error.
        if (!copy.Execute()) {
            EXPECT_EQ(copy.GetErrorText(), c.expected) << Product().m_messages.Texts().join(u'/').toStdString();
            continue;
        }
        EXPECT_EQ(Rows(u"SELECT nUdal, PorHlas, NazHlas FROM Hlas WHERE nHlas = %1"_s.arg(copy.GetNewReportKey())),
                  QStringList{c.expected});
        // Removes the new report from the bottom up, parameters, parts, then the report, since the
        // lower rows name the upper ones. Without this the next report of event 10 would get
        // number 3 and not the expected 2.
        Exec(u"DELETE FROM HlasPar WHERE nHlasCast IN (SELECT nHlasCast FROM HlasCast WHERE nHlas = %1)"_s.arg(
            copy.GetNewReportKey()));
        Exec(u"DELETE FROM HlasCast WHERE nHlas = %1"_s.arg(copy.GetNewReportKey()));
        Exec(u"DELETE FROM Hlas WHERE nHlas = %1"_s.arg(copy.GetNewReportKey()));
    }
}

// The new-report page proposes the latest report the user may see with its event and solver, or
// without one the last changed template and event; with nothing to propose it says what to make.
TEST_P(TrCopyHlasChoiceTest, TheNewReportPageProposesTheLatestReportOrTemplateAndEvent)
{
    const struct
    {
        const char* name;
        std::vector<QString> before;
        long boundSolver;
        // Report number, template identifier, event number and solver; or the message.
        QString expected;
        // What the caller should offer to create next; None whenever the page had something to
        // propose.
        CTrCopyHlas::EFollowUp followUp;
    } cases[] = {
        {"the latest report", {}, 0, u"1||E1|Štáb"_s, CTrCopyHlas::EFollowUp::None},
        {"a user bound to a solver skips the reports of others",
         {},
         31,
         u"1||E2|Hasiči"_s,
         CTrCopyHlas::EFollowUp::None},
        {"without reports the last changed template and event",
         {u"DELETE FROM Hlas WHERE nUdal IS NOT NULL AND nUzlu = 1"_s},
         0,
         u"|P01|E2|Hasiči"_s,
         CTrCopyHlas::EFollowUp::None},
        {"a bound user without reports gets the solver's event",
         {},
         30,
         u"|P01|E1|Štáb"_s,
         CTrCopyHlas::EFollowUp::None},
        {"without reports and events",
         {u"DELETE FROM Udal WHERE nUzlu = 1"_s},
         0,
         u"Nebyla nalezena žádná mimořádná událost!\n\nVytvořte alespoň jednu mimořádnou událost."_s,
         CTrCopyHlas::EFollowUp::NewEvent},
        {"without reports and templates",
         {u"DELETE FROM Hlas WHERE nUzlu = 1"_s},
         0,
         u"Nebylo nalezeno žádné předchozí hlášení ani situační šablona!\n\nVytvořte alespoň jednu situační "
         "šablonu."_s,
         CTrCopyHlas::EFollowUp::NewTemplate},
    };
    // Each case runs on the rows the cases before it left.
    for (const auto& c : cases) {
        // The deletions add up. Removing the events works because an earlier case already removed
        // their reports. In the last case events and templates are both gone, and the expected
        // answer shows that the missing template is told first.
        SCOPED_TRACE(c.name);
        for (const QString& sql : c.before) {
            // Parameters and parts go before the reports and templates they belong to. The comma
            // joins both calls into one statement, so the condition covers them both without
            // braces.
            if (sql.contains(u"FROM Hlas"_s))
                Exec(u"DELETE FROM HlasPar"_s), Exec(u"DELETE FROM HlasCast WHERE nUzlu = 1"_s);
            Exec(sql);
        }
        CTestShellUser user;
        // With 0 no right is added and the reports of both solvers compete: report 2 of 5 January
        // wins over report 7 of 4 January. Bound to solver 31, the user gets report 7.
        if (c.boundSolver)
            user.AddRight(12, c.boundSolver);
        ZyrSetUser(&user);
        Product().m_messages.m_messages.clear();
        CTrCopyHlas copy(CTrCopyHlas::kNewReportPage, nullptr);
        QString shown;
        CTrCopyHlas::EFollowUp followUp = CTrCopyHlas::EFollowUp::None;
        // Notes what the page would show and returns false, so nothing is created and Execute is
        // expected to fail in every case, even where a proposal was found.
        copy.SetPageRunner([&](CTrCopyHlas& command) {
            if (command.LoadWizardData()) {
                const CRsHlasSit& report = *command.GetReportSet();
                // The number is printed only for a real report; otherwise its field stays empty,
                // as in |P01|E2|Hasiči.
                shown = QStringList{report.m_nPorHlas > 0 && ZyrIsSetKey(report.m_nPorHlas)
                                        ? QString::number(report.m_nPorHlas)
                                        : QString(),
                                    command.GetTemplateSet()->m_strIdeHlas, command.GetEventSet()->m_strIdeEvidUdal,
                                    command.GetSolverSet()->m_strNazRes}
                            .join(u'|');
            } else {
                // Nothing could be proposed, so the collected message is what gets compared. A
                // second message would be joined with a slash and fail the case.
                shown = Product().m_messages.Texts().join(u'/');
            }
            followUp = command.GetFollowUp();
            return false;
        });
        EXPECT_FALSE(copy.Execute());
        // The user is a local of the loop body, so it is withdrawn before the body ends. The check
        // above is an EXPECT for the same reason: a failing ASSERT would return and skip this
        // line.
        ZyrSetUser(nullptr);
        EXPECT_EQ(shown, c.expected);
        EXPECT_EQ(followUp, c.followUp);
    }
}

// A TEST_P body runs only for an instantiated suite, and a derived fixture is a suite of its own,
// hence one line for each. The renaming test is a plain TEST and needs none.
ZYR_INSTANTIATE_DATABASE_TESTS(TrCopyHlasTest);
ZYR_INSTANTIATE_DATABASE_TESTS(TrCopyHlasChoiceTest);

} // namespace ZYR_UNITY_ID
} // namespace
