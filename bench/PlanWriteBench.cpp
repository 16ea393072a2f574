/*
 * Fills a fresh SQLite database with a generated task network and times the plan computation on it
 * phase by phase. StoreMeasure writes the network in one transaction; then CTrTimedCalc, derived
 * from the computation itself, is run through Execute, and its Exec calls the inherited phases in
 * turn and reads a clock between them. Two clocks are used: a local one restarted after each
 * phase, and m_command, which the caller starts before Execute so that the time before the first
 * phase and after the last one can be worked out. The tables are registered and the database
 * opened before the rows are stored.
 */
#include "PlanWriteBench.h"

#include "BenchFixture.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "measures/RsAnPrj.h"
#include "measures/analysis/TrAnalysis.h"
#include "measures/network/ZyrAnalysisEdge.h"
#include "measures/network/ZyrAnalysisPrj.h"
#include "measures/network/ZyrAnalysisTime.h"
#include "product/core/QelDbBase.h"
#include "product/core/QelParam.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kTasksPerProcedure = 1'000;
constexpr int kResources = 100;
// Key of the main project, which is stored and then handed to the computation; the procedures take
// the keys that follow it.
constexpr long kMain = 1;

// Returns the time since the last start and restarts the clock, so successive calls cut a run into
// adjoining phases and none is counted twice.
double Seconds(QElapsedTimer& timer)
{
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    timer.restart();
    return seconds;
}

// A main project with procedures of a thousand tasks in a chain, each task needing or consuming
// one of a hundred resources and every hundredth task with a fixed start.
void StoreMeasure(CZyrDatabase& database, long node, int tasks)
{
    const long measureType = database.GetTypeKey(CRsAnPrj::kPlanMeasureGuid);
    const long procedureType = database.GetTypeKey(CRsAnPrj::kProcedureGuid);
    // Rounds up, so a remainder gets a procedure of its own: 2,500 tasks give (2500 + 999) / 1000
    // = 3 procedures, the last with 500 tasks.
    const int procedures = (tasks + kTasksPerProcedure - 1) / kTasksPerProcedure;
    database.BeginTrans();
    {
        CBulkInsert nodes(database, QStringLiteral("INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu)"));
        CBulkInsert projects(database, QStringLiteral("INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, "
                                                      "NazAnPrj, nAnUzluOd, nAnUzluDo, MnoIntPrj, DatZac, KodStavu)"));
        CBulkInsert structure(database, QStringLiteral("INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, "
                                                       "nAnPrjVys, PorPrjStru, MnoIntPrjStru)"));
        CBulkInsert edges(database,
                          QStringLiteral("INSERT INTO AnHrany (nAnHrany, gAnHrany, IdeAnHrany, nUzlu, nAnPrj, "
                                         "nAnUzluOd, nAnUzluDo, KodHrany, CasAkt, DatZac, KodStavu, "
                                         "PorPrjHrany)"));
        CBulkInsert resources(database, QStringLiteral("INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, "
                                                       "IdeAnZdroje, MnoStav)"));
        CBulkInsert needs(database, QStringLiteral("INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, "
                                                   "nAnHrany, nAnZdroje, KodAnHranyPoz, Mno)"));
        // Keys are handed out here from 1, not by the database, so these tables must hold no rows
        // with the same keys.
        long nextNode = 1;
        long nextEdge = 1;
        // Both %1 markers take the same key, and the post-increment returns the key just written,
        // for use in projects and edges.
        auto newNode = [&] {
            nodes.Add(QStringLiteral("%1, 'U%1', %2").arg(nextNode).arg(node));
            return nextNode++;
        };
        // The date is put into the SQL as it stands, so callers pass either NULL or a complete
        // timestamp literal. The returned key lets a need refer to its edge.
        auto addEdge = [&](long prj, long from, long to, int kind, int seconds, const QString& date, int order) {
            edges.Add(QStringLiteral("%1, 'H%1', 'T%1', %2, %3, %4, %5, %6, %7, %8, %9, %10")
                          .arg(nextEdge)
                          .arg(node)
                          .arg(prj)
                          .arg(from)
                          .arg(to)
                          .arg(kind)
                          .arg(seconds)
                          .arg(date)
                          .arg(nextEdge % 3)
                          .arg(order));
            return nextEdge++;
        };
        const long mainStart = newNode();
        const long mainEnd = newNode();
        projects.Add(QStringLiteral("%1, 'P%1', %2, %3, 'P%1', 'Opatření', %4, %5, 1, "
                                    "{ts '2026-01-01 08:00:00'}, 0")
                         .arg(kMain)
                         .arg(node)
                         .arg(measureType)
                         .arg(mainStart)
                         .arg(mainEnd));
        for (int resource = 1; resource <= kResources; ++resource)
            resources.Add(QStringLiteral("%1, 'Z%1', %2, 1, 'Z%1', 1000").arg(resource).arg(node));
        int written = 0;
        int mainOrder = 0;
        for (int procedure = 0; procedure < procedures; ++procedure) {
            // With kMain at 1 the procedures get keys 2, 3 and so on; the same number also serves
            // as the key of the structure row that places the procedure under the main project.
            const long prj = kMain + 1 + procedure;
            const long start = newNode();
            const long end = newNode();
            projects.Add(QStringLiteral("%1, 'P%1', %2, %3, 'P%1', 'Postup', %4, %5, 1, NULL, 0")
                             .arg(prj)
                             .arg(node)
                             .arg(procedureType)
                             .arg(start)
                             .arg(end));
            structure.Add(QStringLiteral("%1, 'S%1', %2, %3, %4, %5, 1")
                              .arg(prj)
                              .arg(node)
                              .arg(prj)
                              .arg(kMain)
                              .arg(procedure + 1));
            // Two edges of zero duration tie the procedure's start and end to those of the main
            // project, so the procedures lie side by side and not one after another. mainOrder
            // runs on across procedures: 1 and 2 for the first, 3 and 4 for the second.
            addEdge(kMain, mainStart, start, 2, 0, QStringLiteral("NULL"), ++mainOrder);
            addEdge(kMain, end, mainEnd, 2, 0, QStringLiteral("NULL"), ++mainOrder);
            long current = start;
            for (int task = 0; task < kTasksPerProcedure && written < tasks; ++task, ++written) {
                // The last task must lead to the procedure's end node, or the chain would never
                // reach it. With 2,500 tasks that is task 999 in the first two procedures and task
                // 499 in the third, where written + 1 reaches 2,500.
                const bool last = task + 1 == kTasksPerProcedure || written + 1 == tasks;
                const long next = last ? end : newNode();
                // Tasks 50, 150 and so on up to 950 get the date, ten in a full procedure.
                const QString date = task % 100 == 50 ? QStringLiteral("{ts '2026-03-01 08:00:00'}") : u"NULL"_qs;
                // Durations run from 60 to 659 seconds and then repeat.
                const long edge = addEdge(prj, current, next, 0, 60 + written % 600, date, task + 1);
                // The edge's key is also the key of its need, as a task has exactly one. The
                // resource and the code both follow from written, and 100 is even, so odd
                // resources get code 1 and even ones code 2: task 0 takes resource 1 with code 1,
                // task 101 resource 2 with code 2.
                needs.Add(QStringLiteral("%1, 'R%1', %2, %1, %3, %4, '%5'")
                              .arg(edge)
                              .arg(node)
                              .arg(written % kResources + 1)
                              .arg(written % 2 == 0 ? 1 : 2)
                              .arg(1 + written % 7));
                current = next;
            }
        }
        // Referenced rows are flushed ahead of those that refer to them, needs last, and all of it
        // before the commit below.
        for (CBulkInsert* rows : {&nodes, &projects, &structure, &resources, &edges, &needs})
            rows->Flush();
    }
    database.CommitTrans();
}

// The plan computation with a clock on each of its phases.
class CTrTimedCalc : public CTrAnalysis
{
public:
    CTrTimedCalc() : CTrAnalysis(kMain, static_cast<QObject*>(nullptr)) { SetRefersOnlyToRowsRead(); }

    bool Exec() override
    {
        QElapsedTimer timer;
        timer.start();
        // Read from m_command, so that clock must already be running when Execute is called.
        m_begun = m_command.nsecsElapsed();
        LoadProject();
        m_load = Seconds(timer);
        m_model.Check();
        m_model.Compute();
        m_compute = Seconds(timer);
        DeleteOutputs();
        m_delete = Seconds(timer);
        WriteResourceEvents();
        m_events = Seconds(timer);
        WriteProjectPlan();
        m_projects = Seconds(timer);
        WriteTaskPlan();
        m_tasks = Seconds(timer);
        WriteResourceBalances();
        m_balances = Seconds(timer);
        m_finished = m_command.nsecsElapsed();
        return true;
    }
    // Inserts of the four plans, updates of states and delays, and the plan mark.
    long Statements()
    {
        // The number is worked out from the model and not counted as statements are sent, so it
        // needs the model Exec has loaded, and must be kept in step with what the writing phases
        // do.
        const CZyrAnalysisTime& time = *m_model.GetTime();
        long statements = long(time.GetEvents().size()) + m_model.GetStruCount() + long(time.GetEdges().size()) +
                          long(time.GetResources().size()) + 1;
        for (const auto& prj : m_model.GetPrjs())
            statements += prj->IsStateUnchanged() ? 0 : 1;
        for (const CZyrAnalysisEdge& edge : time.GetEdges())
            statements += edge.HasFixedStart() ? 1 : 0;
        return statements;
    }

    // The whole command's clock: what lies before its first phase and after its last one is its
    // connection and transaction.
    QElapsedTimer m_command;
    // Nanoseconds on m_command, whereas the phase times below are in seconds.
    qint64 m_begun = 0;
    qint64 m_finished = 0;
    double m_load = 0, m_compute = 0, m_delete = 0, m_events = 0, m_projects = 0, m_tasks = 0, m_balances = 0;
};

} // namespace

int RunPlanWriteBench(int tasks)
{
    RegisterBenchTables();

    // Declared before the application object and so destroyed after it: the directory is removed
    // once the application is gone.
    QTemporaryDir folder;
    const CTestConnection connection =
        ConnectionSettings(SqliteConnectString(folder.filePath(QStringLiteral("bench.sqlite"))));
    CTestDataApp app(WriteSettings(folder, connection.entries), folder.filePath(QStringLiteral("QelZyr.log")));
    // The factories are set before OpenDatabase, so that the product's own classes are in place
    // when the core needs them.
    app.TestCore().m_createDatabase = [] { return std::make_unique<CQelDbBase>(); };
    app.TestCore().m_createParamGlobal = [] { return std::make_unique<CQelParam>(); };
    if (!app.GetCore()->OpenDatabase()) {
        std::fprintf(stderr, "the database could not be created\n");
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    StoreMeasure(*app.GetDatabase(), QelGetParam()->GetOwnNode(), tasks);
    // Also restarts the timer, so total below leaves out the storing of the measure.
    const double stored = Seconds(timer);
    CTrTimedCalc calc;
    calc.m_command.start();
    const bool ok = calc.Execute();
    // What remains of the command after its last phase: if Execute returns at 2.3 s and m_finished
    // stands at 2.0 s, this is 0.3 s.
    const double commit = double(calc.m_command.nsecsElapsed() - calc.m_finished) / 1e9;
    const double total = Seconds(timer);
    if (!ok) {
        std::fprintf(stderr, "the computation failed: %s\n", qPrintable(calc.GetErrorText()));
        return 1;
    }
    // The opening time is m_begun, the part of the command before loading. Statements runs after
    // all clocks have been read, so its walk through the model adds to none of the times.
    std::printf("%d tasks stored in %.2f s; load %.3f s, Check+Compute %.3f s, delete %.3f s, events %.3f s, "
                "projects %.3f s, tasks %.3f s, balances %.3f s, opening %.3f s, commit %.3f s, with commit %.3f s; "
                "%ld statements\n",
                tasks, stored, calc.m_load, calc.m_compute, calc.m_delete, calc.m_events, calc.m_projects, calc.m_tasks,
                calc.m_balances, double(calc.m_begun) / 1e9, commit, total, calc.Statements());
    return 0;
}
