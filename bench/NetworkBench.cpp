// Builds measure-shaped networks of 10,000, 100,000 and 1,000,000 tasks in the network engine and
// times building, Check and Compute. A network holds procedures two levels deep (chains with
// parallel branches, internal links, one delivery edge each, fixed starts, external links between
// neighbouring procedures, structure links) and one requirement per task on 1,000 resources, needs
// and consumptions in turn, so that ten times the tasks are ten times the nodes and edges. The
// shapes that strain the passes are networks of their own of 100,000 (one long chain, a run of
// zero-time links behind a delivery edge, parallel tasks between two nodes), each set beside the
// measure-shaped network of that size. Every round is a process of its own, the networks in turn,
// five rounds of each: the build is the first touch of the network's memory, the working arrays
// of the computation included, which the network faults in as it grows, and the first Check plus
// Compute is the cold round; the rounds of Check plus Compute after the first are the warm figures,
// beside them. The first process of the largest network, which meets the machine's first touch of
// its pages, is given against the warm median. Given a number of tasks, it runs that size alone in
// its own process (for a profiler). With "--database" and a number of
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
// The size at which each straining shape is set beside the measure-shaped network.
constexpr int kShapeSize = 100'000;
constexpr int kSubPrjs = 10;
constexpr int kTasksPerSubPrj = 50;
constexpr int kKindStructure = 2;
constexpr int kKindInternal = 3;
constexpr int kKindExternal = 4;
constexpr int kMainPrj = 1;

struct Result
{
    double buildSeconds;
    // The first round of the computation after the build.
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

// The network's shape: a measure's procedures, or one of the shapes that strain the passes, each alone.
enum class EShape
{
    Measure,
    Chain,
    ZeroLinks,
    Parallel,
};

const char* ShapeName(EShape shape)
{
    switch (shape) {
    case EShape::Chain:
        return "one chain";
    case EShape::ZeroLinks:
        return "a run of zero-time links";
    case EShape::Parallel:
        return "parallel tasks between two nodes";
    case EShape::Measure:
        break;
    }
    return "measure-shaped";
}

// The procedures of a measure with the tasks: each of kSubPrjs sub-procedures of kTasksPerSubPrj.
void WriteProcedures(CZyrAnalysisCpm& model, CNetworkWriter& writer, int start, int end, int tasks)
{
    int left = tasks;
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
}

// Writes a network of the shape with about the number of tasks (for a run of zero-time links, that
// many links between two tasks) and one requirement per task; returns the number of tasks written.
int WriteNetwork(CZyrAnalysisCpm& model, int tasks, EShape shape)
{
    CNetworkWriter writer(model);
    const int start = 1;
    const int end = 2;
    model.AddMainPrj(kMainPrj, start, end, 1.0, 0);
    switch (shape) {
    case EShape::Measure:
        WriteProcedures(model, writer, start, end, tasks);
        break;
    case EShape::Chain: {
        // One procedure whose tasks follow one another.
        const int prj = writer.NewPrj();
        const int chainStart = writer.NewNode();
        const int chainEnd = writer.NewNode();
        model.AddSubPrj(kMainPrj, prj, chainStart, chainEnd, 1.0, 0);
        writer.Link(start, chainStart, kMainPrj, kKindStructure);
        writer.Link(chainEnd, end, kMainPrj, kKindStructure);
        int current = chainStart;
        for (int i = 0; i < tasks; ++i) {
            const int next = i + 1 == tasks ? chainEnd : writer.NewNode();
            writer.Task(current, next, prj);
            current = next;
        }
        break;
    }
    case EShape::ZeroLinks: {
        // A delivery and, beside it, the run of zero-time links before the first real successor.
        const int delivery = writer.NewNode();
        writer.Task(start, delivery, kMainPrj);
        writer.Task(delivery, end, kMainPrj, CZyrAnalysisEdge::kKindDelivery);
        int current = delivery;
        for (int i = 0; i < tasks; ++i) {
            const int next = writer.NewNode();
            writer.Link(current, next, kMainPrj, kKindInternal);
            current = next;
        }
        writer.Task(current, end, kMainPrj);
        break;
    }
    case EShape::Parallel:
        for (int i = 0; i < tasks; ++i)
            writer.Task(start, end, kMainPrj);
        break;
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

Result Run(int tasks, EShape shape)
{
    Result result{};
    CZyrAnalysisCpm model;
    QElapsedTimer timer;
    timer.start();
    result.tasks = WriteNetwork(model, tasks, shape);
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
bool RunInChild(int tasks, EShape shape, Result& result)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const Result own = Run(tasks, shape);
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
        const Result result = Run(std::atoi(argv[1]), EShape::Measure);
        std::printf("%d tasks: build %.4f s, Check %.4f s, Compute %.4f s\n", result.tasks, result.buildSeconds,
                    result.checkSeconds, result.computeSeconds);
        return 0;
    }
    PrintLoadAverage();
    std::printf("each network %d times in processes of their own, the sizes and shapes in turn; build: the network's "
                "first touch of its memory, Check and Compute: the first round (cold), warm: the median of the %d "
                "rounds after it; the table gives the medians\n",
                kProcesses, kRounds - 1);
    constexpr size_t kSizeCount = std::size(kSizes);
    constexpr EShape kShapes[] = {EShape::Chain, EShape::ZeroLinks, EShape::Parallel};
    constexpr size_t kShapeCount = std::size(kShapes);
    std::vector<Result> results[kSizeCount];
    std::vector<Result> shaped[kShapeCount];
    for (int process = 0; process < kProcesses; ++process) {
        for (size_t size = 0; size < kSizeCount; ++size) {
            Result result{};
            if (!RunInChild(kSizes[size], EShape::Measure, result)) {
                std::fprintf(stderr, "the run of %d tasks failed\n", kSizes[size]);
                return 1;
            }
            results[size].push_back(result);
        }
        for (size_t shape = 0; shape < kShapeCount; ++shape) {
            Result result{};
            if (!RunInChild(kShapeSize, kShapes[shape], result)) {
                std::fprintf(stderr, "the run of %s failed\n", ShapeName(kShapes[shape]));
                return 1;
            }
            shaped[shape].push_back(result);
        }
    }
    const auto spreadOf = [&](const std::vector<Result>& rounds, auto value) {
        std::vector<double> values;
        for (const Result& result : rounds)
            values.push_back(value(result));
        return SpreadOf(values);
    };
    const auto both = [](const Result& r) { return r.checkSeconds + r.computeSeconds; };
    const auto warm = [](const Result& r) { return r.warmCheckSeconds + r.warmComputeSeconds; };
    // Each round's figure over that of the other network's round, taken just before it.
    const auto ratios = [](const std::vector<Result>& rounds, const std::vector<Result>& others, auto value) {
        std::vector<double> values;
        for (size_t k = 0; k < rounds.size(); ++k)
            values.push_back(value(rounds[k]) / value(others[k]));
        return SpreadOf(values);
    };
    std::printf("measure-shaped networks\n%10s %9s %9s %10s %10s %10s %14s %10s %9s %9s %9s %9s\n", "tasks", "nodes",
                "edges", "build s", "Check s", "Compute s", "Check+Comp. s", "peak MB", "build/C+C", "nodes x",
                "edges x", "ratio");
    for (size_t size = 0; size < kSizeCount; ++size) {
        const std::vector<Result>& rounds = results[size];
        const Result& first = rounds.front();
        std::printf("%10d %9d %9d %10.4f %10.4f %10.4f %14.4f %10.1f %9.2f", first.tasks, first.nodes, first.edges,
                    spreadOf(rounds, [](const Result& r) { return r.buildSeconds; }).median,
                    spreadOf(rounds, [](const Result& r) { return r.checkSeconds; }).median,
                    spreadOf(rounds, [](const Result& r) { return r.computeSeconds; }).median,
                    spreadOf(rounds, both).median,
                    spreadOf(rounds, [](const Result& r) { return double(r.peakKb) / 1024.0; }).median,
                    spreadOf(rounds, [&](const Result& r) { return r.buildSeconds / both(r); }).median);
        if (size > 0) {
            const Result& before = results[size - 1].front();
            std::printf(" %9.2f %9.2f %9.2f", double(first.nodes) / before.nodes, double(first.edges) / before.edges,
                        ratios(rounds, results[size - 1], both).median);
        }
        std::printf("\n");
    }
    for (size_t size = 0; size < kSizeCount; ++size) {
        const std::vector<Result>& rounds = results[size];
        std::printf("%d tasks, min\u2013median\u2013max of %d rounds:\n", rounds.front().tasks, kProcesses);
        PrintSpread("build s", spreadOf(rounds, [](const Result& r) { return r.buildSeconds; }), "%.4f");
        PrintSpread("Check+Compute s, cold", spreadOf(rounds, both), "%.4f");
        PrintSpread("build / Check+Compute, cold",
                    spreadOf(rounds, [&](const Result& r) { return r.buildSeconds / both(r); }), "%.2f");
        PrintSpread("Check+Compute s, warm", spreadOf(rounds, warm), "%.4f");
        if (size > 0) {
            PrintSpread("ten times the work, Check+Compute cold: times the time",
                        ratios(rounds, results[size - 1], both), "%.2f");
            PrintSpread("ten times the work, Check+Compute warm: times the time",
                        ratios(rounds, results[size - 1], warm), "%.2f");
        }
    }
    // The process that met the largest network first, against the warm rounds of all of them.
    const std::vector<Result>& largest = results[kSizeCount - 1];
    const double warmMedian = spreadOf(largest, warm).median;
    std::printf("the first process of %d tasks: Check+Compute cold %.4f s, the warm median %.4f s, %.2f times it "
                "(target 2)\n",
                largest.front().tasks, both(largest.front()), warmMedian, both(largest.front()) / warmMedian);
    const size_t sameSize = size_t(std::find(std::begin(kSizes), std::end(kSizes), kShapeSize) - std::begin(kSizes));
    std::printf("the straining shapes of %d tasks (links for the zero-time run), each beside the measure-shaped "
                "network of %d tasks run just before it: min\u2013median\u2013max of %d rounds\n",
                kShapeSize, kShapeSize, kProcesses);
    for (size_t shape = 0; shape < kShapeCount; ++shape) {
        const std::vector<Result>& rounds = shaped[shape];
        std::printf("%s: %d nodes, %d edges\n", ShapeName(kShapes[shape]), rounds.front().nodes, rounds.front().edges);
        PrintSpread("Check+Compute s, cold", spreadOf(rounds, both), "%.4f");
        PrintSpread("Check+Compute s, warm", spreadOf(rounds, warm), "%.4f");
        PrintSpread("against the measure-shaped network, cold", ratios(rounds, results[sameSize], both), "%.2f");
        PrintSpread("against the measure-shaped network, warm", ratios(rounds, results[sameSize], warm), "%.2f");
    }
    return 0;
}
