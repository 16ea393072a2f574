// Builds measure-shaped networks of 10,000, 100,000 and 1,000,000 tasks in the network engine and
// times building, Check and Compute. A network holds procedures two levels deep (chains with
// parallel branches, internal links, one delivery edge each, fixed starts, external links between
// neighbouring procedures, structure links), a run of 10,000 zero-time links behind a delivery
// edge, a single chain of a tenth of the tasks (at most 100,000), and one requirement per task on
// 1,000 resources, needs and consumptions in turn. Every round is a process of its own, the sizes
// in turn, five rounds of each: the build is the first touch of the network's memory and the first
// Check plus Compute that of the computation's, so both are cold and compare alike; the rounds of
// Check plus Compute after the first are the warm figures, beside them. Given a number of tasks,
// it runs that size alone in its own process (for a profiler). With "--database" and a number of
// tasks it stores a measure of that size in a new SQLite file and times loading, computing and
// writing its plans.
#include "BenchLoad.h"
#include "PlanWriteBench.h"
#include "measures/network/ZyrAnalysis.h"
#include "measures/network/ZyrAnalysisEdge.h"
#include "measures/network/ZyrAnalysisEdgeNeed.h"
#include "measures/network/ZyrAnalysisResource.h"
#include "measures/network/ZyrAnalysisTime.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSizes[] = {10'000, 100'000, 1'000'000};
// Processes per size, and rounds of Check plus Compute within one: the first cold, the rest warm.
constexpr int kProcesses = 5;
constexpr int kRounds = 5;
constexpr int kResources = 1'000;
constexpr int kZeroLinks = 10'000;
constexpr int kMaxChain = 100'000;
constexpr int kSubPrjs = 10;
constexpr int kTasksPerSubPrj = 50;
constexpr int kKindStructure = 2;
constexpr int kKindInternal = 3;
constexpr int kKindExternal = 4;
constexpr int kMainPrj = 1;

struct Result
{
    double buildSeconds;
    // The first round, the computation's first touch of its memory.
    double checkSeconds;
    double computeSeconds;
    // The median of the warm rounds after it.
    double warmCheckSeconds;
    double warmComputeSeconds;
    long peakKb;
    int tasks;
    int nodes;
    int edges;
};

// Writes one network into a model: keys are handed out in order, every task gets a duration,
// some a delay, reserve, fixed start or state.
class CNetworkWriter
{
public:
    explicit CNetworkWriter(CZyrAnalysisCpm& model) : m_model(model) {}

    int NewNode() { return m_nextNode++; }
    int NewPrj() { return m_nextPrj++; }

    void Task(int from, int to, int prj, int kind = CZyrAnalysisEdge::kKindTask)
    {
        const int key = m_nextEdge++;
        CZyrAnalysisEdge* edge = m_model.AddEdge(key, from, to, prj);
        edge->SetDuration(60 + key % 600);
        edge->SetDelay(key % 11 == 0 ? 30 : 0);
        edge->SetReserve(key % 13 == 0 ? 120 : 0);
        edge->SetKind(kind);
        edge->SetState(key % 3);
        if (key % 97 == 0)
            edge->SetFixedStart(key % 5000);
    }

    void Link(int from, int to, int prj, int kind, int seconds = 0)
    {
        CZyrAnalysisEdge* edge = m_model.AddEdge(m_nextEdge++, from, to, prj);
        edge->SetKind(kind);
        edge->SetDuration(seconds);
    }

private:
    CZyrAnalysisCpm& m_model;
    int m_nextNode = 3;
    int m_nextEdge = 1;
    int m_nextPrj = kMainPrj + 1;
};

// A procedure of tasks in a chain with a parallel branch every tenth task; returns the node that
// the next procedure's external link reaches.
int WriteSubPrj(CNetworkWriter& writer, int prj, int start, int end, int tasks)
{
    int current = start;
    int middle = start;
    for (int i = 0; i < tasks; ++i) {
        const int next = writer.NewNode();
        if (i % 10 == 3 && i + 1 < tasks) {
            const int branch = writer.NewNode();
            writer.Task(current, next, prj);
            writer.Task(current, branch, prj);
            writer.Link(branch, next, prj, kKindInternal);
            ++i;
        } else {
            writer.Task(current, next, prj);
        }
        current = next;
        if (i == tasks / 2)
            middle = current;
    }
    writer.Link(current, end, prj, kKindInternal);
    writer.Task(start, end, prj, CZyrAnalysisEdge::kKindDelivery);
    return middle;
}

// Returns the number of tasks written.
int WriteNetwork(CZyrAnalysisCpm& model, int tasks)
{
    CNetworkWriter writer(model);
    const int start = 1;
    const int end = 2;
    model.AddMainPrj(kMainPrj, start, end, 1.0, 0);

    // The long chain, a procedure of its own.
    const int chainTasks = std::min(kMaxChain, tasks / 10);
    const int chainPrj = writer.NewPrj();
    const int chainStart = writer.NewNode();
    const int chainEnd = writer.NewNode();
    model.AddSubPrj(kMainPrj, chainPrj, chainStart, chainEnd, 1.0, 0);
    writer.Link(start, chainStart, kMainPrj, kKindStructure);
    writer.Link(chainEnd, end, kMainPrj, kKindStructure);
    int current = chainStart;
    for (int i = 0; i < chainTasks; ++i) {
        const int next = i + 1 == chainTasks ? chainEnd : writer.NewNode();
        writer.Task(current, next, chainPrj);
        current = next;
    }

    // A delivery and, beside it, a run of zero-time links before the first real successor.
    const int delivery = writer.NewNode();
    writer.Task(start, delivery, kMainPrj);
    writer.Task(delivery, end, kMainPrj, CZyrAnalysisEdge::kKindDelivery);
    current = delivery;
    for (int i = 0; i < kZeroLinks; ++i) {
        const int next = writer.NewNode();
        writer.Link(current, next, kMainPrj, kKindInternal);
        current = next;
    }
    writer.Task(current, end, kMainPrj);

    int left = tasks - chainTasks - 2;
    while (left > 0) {
        const int prj = writer.NewPrj();
        const int prjStart = writer.NewNode();
        const int prjEnd = writer.NewNode();
        model.AddSubPrj(kMainPrj, prj, prjStart, prjEnd, 1.0, prj);
        writer.Link(start, prjStart, kMainPrj, kKindStructure);
        writer.Link(prjEnd, end, kMainPrj, kKindStructure);
        int previousMiddle = 0;
        for (int sub = 0; sub < kSubPrjs && left > 0; ++sub) {
            const int subTasks = std::min(kTasksPerSubPrj, left);
            const int subPrj = writer.NewPrj();
            const int subStart = writer.NewNode();
            const int subEnd = writer.NewNode();
            model.AddSubPrj(prj, subPrj, subStart, subEnd, 1.0, 0);
            writer.Link(prjStart, subStart, prj, kKindStructure);
            writer.Link(subEnd, prjEnd, prj, kKindStructure);
            const int middle = WriteSubPrj(writer, subPrj, subStart, subEnd, subTasks);
            if (previousMiddle != 0)
                writer.Link(previousMiddle, middle, prj, kKindExternal, 300);
            previousMiddle = middle;
            left -= subTasks;
        }
    }

    CZyrAnalysisTime& time = *model.GetTime();
    for (int resource = 1; resource <= kResources; ++resource)
        model.AddResource(resource)->SetInitialState(100.0);
    int task = 0;
    for (const CZyrAnalysisEdge& edge : time.GetEdges()) {
        if (edge.GetKind() != CZyrAnalysisEdge::kKindTask)
            continue;
        const bool need = task % 2 == 0;
        CZyrAnalysisEdgeNeed* requirement =
            model.AddEdgeNeed(edge.GetKey(), task % kResources + 1, need ? 0 : 1, need ? 1 : -1);
        requirement->SetKey(task + 1);
        requirement->SetQuantity(1 + task % 7);
        ++task;
    }
    return task;
}

double Seconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

Result Run(int tasks)
{
    Result result{};
    CZyrAnalysisCpm model;
    QElapsedTimer timer;
    timer.start();
    result.tasks = WriteNetwork(model, tasks);
    result.buildSeconds = Seconds(timer);
    std::vector<double> checks;
    std::vector<double> computes;
    for (int round = 0; round < kRounds; ++round) {
        timer.restart();
        model.Check();
        checks.push_back(Seconds(timer));
        timer.restart();
        model.Compute();
        computes.push_back(Seconds(timer));
    }
    result.checkSeconds = checks.front();
    result.computeSeconds = computes.front();
    checks.erase(checks.begin());
    computes.erase(computes.begin());
    std::sort(checks.begin(), checks.end());
    std::sort(computes.begin(), computes.end());
    result.warmCheckSeconds = checks[checks.size() / 2];
    result.warmComputeSeconds = computes[computes.size() / 2];
    result.nodes = int(model.GetTime()->GetNodes().size());
    result.edges = int(model.GetTime()->GetEdges().size());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    result.peakKb = usage.ru_maxrss;
    return result;
}

// Runs one size in a child process and reads its result through a pipe.
bool RunInChild(int tasks, Result& result)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const Result own = Run(tasks);
        const bool written = write(fds[1], &own, sizeof own) == ssize_t(sizeof own);
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    const bool read_ = read(fds[0], &result, sizeof result) == ssize_t(sizeof result);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return read_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Spread
{
    double min;
    double median;
    double max;
};

Spread SpreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

void PrintSpread(const char* what, const Spread& spread, const char* format)
{
    std::printf("  %s ", what);
    std::printf(format, spread.min);
    std::printf("\u2013");
    std::printf(format, spread.median);
    std::printf("\u2013");
    std::printf(format, spread.max);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--database") == 0)
        return RunPlanWriteBench(argc > 2 ? std::atoi(argv[2]) : 100'000);
    if (argc > 1) {
        const Result result = Run(std::atoi(argv[1]));
        std::printf("%d tasks: build %.4f s, Check %.4f s, Compute %.4f s\n", result.tasks, result.buildSeconds,
                    result.checkSeconds, result.computeSeconds);
        return 0;
    }
    PrintLoadAverage();
    std::printf("each size %d times in processes of their own, the sizes in turn; build: the network's first touch of "
                "its memory, Check and Compute: the first round (cold), warm: the median of the %d rounds after it; "
                "the table gives the medians\n",
                kProcesses, kRounds - 1);
    constexpr size_t kSizeCount = std::size(kSizes);
    std::vector<Result> results[kSizeCount];
    for (int process = 0; process < kProcesses; ++process) {
        for (size_t size = 0; size < kSizeCount; ++size) {
            Result result{};
            if (!RunInChild(kSizes[size], result)) {
                std::fprintf(stderr, "the run of %d tasks failed\n", kSizes[size]);
                return 1;
            }
            results[size].push_back(result);
        }
    }
    const auto spreadOf = [&](size_t size, auto value) {
        std::vector<double> values;
        for (const Result& result : results[size])
            values.push_back(value(result));
        return SpreadOf(values);
    };
    const auto both = [](const Result& r) { return r.checkSeconds + r.computeSeconds; };
    const auto warm = [](const Result& r) { return r.warmCheckSeconds + r.warmComputeSeconds; };
    std::printf("%10s %9s %9s %10s %10s %10s %14s %10s %9s %9s\n", "tasks", "nodes", "edges", "build s", "Check s",
                "Compute s", "Check+Comp. s", "peak MB", "build/C+C", "ratio");
    for (size_t size = 0; size < kSizeCount; ++size) {
        const Result& first = results[size].front();
        std::printf("%10d %9d %9d %10.4f %10.4f %10.4f %14.4f %10.1f %9.2f", first.tasks, first.nodes, first.edges,
                    spreadOf(size, [](const Result& r) { return r.buildSeconds; }).median,
                    spreadOf(size, [](const Result& r) { return r.checkSeconds; }).median,
                    spreadOf(size, [](const Result& r) { return r.computeSeconds; }).median,
                    spreadOf(size, both).median,
                    spreadOf(size, [](const Result& r) { return double(r.peakKb) / 1024.0; }).median,
                    spreadOf(size, [&](const Result& r) { return r.buildSeconds / both(r); }).median);
        // Each round's growth over the round of the size before it, taken just before.
        if (size > 0) {
            std::vector<double> growth;
            for (size_t k = 0; k < results[size].size(); ++k)
                growth.push_back(both(results[size][k]) / both(results[size - 1][k]));
            std::printf(" %9.2f", SpreadOf(growth).median);
        }
        std::printf("\n");
    }
    for (size_t size = 0; size < kSizeCount; ++size) {
        std::printf("%d tasks, min\u2013median\u2013max of %d rounds:\n", results[size].front().tasks, kProcesses);
        PrintSpread("build s", spreadOf(size, [](const Result& r) { return r.buildSeconds; }), "%.4f");
        PrintSpread("Check+Compute s, cold", spreadOf(size, both), "%.4f");
        PrintSpread("build / Check+Compute, cold",
                    spreadOf(size, [&](const Result& r) { return r.buildSeconds / both(r); }), "%.2f");
        PrintSpread("Check+Compute s, warm", spreadOf(size, warm), "%.4f");
        if (size > 0) {
            std::vector<double> cold;
            std::vector<double> warmGrowth;
            for (size_t k = 0; k < results[size].size(); ++k) {
                cold.push_back(both(results[size][k]) / both(results[size - 1][k]));
                warmGrowth.push_back(warm(results[size][k]) / warm(results[size - 1][k]));
            }
            PrintSpread("ten times the tasks, Check+Compute cold: times the time", SpreadOf(cold), "%.2f");
            PrintSpread("ten times the tasks, Check+Compute warm: times the time", SpreadOf(warmGrowth), "%.2f");
        }
    }
    return 0;
}
