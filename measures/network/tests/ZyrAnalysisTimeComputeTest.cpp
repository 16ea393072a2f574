/*
 * Builds small networks, runs Check and then Compute on them, and compares node times, edge
 * floats, project states and resource balances with values worked out by hand. Results are read
 * back through the model's time object and its projects. Later tests use generated networks: one
 * builds the same random network twice, with edges and requirements added in different orders, and
 * expects equal results; another builds a large one and compares the page faults of its first and
 * second computation.
 */
#include "measures/network/ZyrAnalysisEdgeNeed.h"
#include "measures/network/ZyrAnalysisException.h"
#include "measures/network/ZyrAnalysisPrj.h"
#include "measures/network/ZyrAnalysisResource.h"
#include "measures/network/ZyrAnalysisTime.h"
#include "measures/network/tests/NetworkFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sys/resource.h>

namespace {
namespace ZYR_UNITY_ID {

struct NodeTimes
{
    int key;
    qint64 earliest;
    qint64 latest;
};

// Expected values of one edge. The floats measure from the times of its two nodes, not from a
// fixed start, and also take off its delay and reserve: with duration 10 and reserve 5 between
// nodes at 0 and 15, the total float is 15 - 0 - 10 - 5 = 0.
struct EdgeValues
{
    int key;
    // The from node's earliest time plus the delay, or the fixed start where there is one; a delay
    // of -5 from time 0 makes it negative.
    qint64 start;
    qint64 finish;
    // The to node's latest time minus the from node's earliest, less the edge's own time; negative
    // when a later fixed start cannot be met, as 20 - 0 - 50 = -30.
    qint64 total;
    // Like the total float, but up to the to node's earliest time: the negative link gives 0 - 10
    // + 15 = 5.
    qint64 free;
    // The to node's earliest time minus the from node's latest, less the edge's own time, but not
    // below 0: the negative link would give 0 - 25 + 15 = -10 and is expected as 0.
    qint64 independent;
    // The same between the latest times of both nodes: the first edge of the negative link case
    // gives 25 - 0 - 10 = 15.
    qint64 dependent;
};

TEST(ZyrAnalysisTimeComputeTest, NodeTimesAndFloatsFollowTheHandComputation)
{
    struct Case
    {
        const char* name;
        int startNode;
        int endNode;
        std::vector<EdgeSpec> edges;
        std::vector<NodeTimes> nodes;
        std::vector<EdgeValues> values;
    };
    // In the negative link case node 4 is at 30 through edge 4. Going back, node 3 may be as late
    // as 30 - 20 = 10 and node 2 as late as 10 + 15 = 25, later than node 3 because the link
    // between them takes -15. In the case with the fixed start of 100, node 2 moves to 110 and
    // node 1 may wait until 100, hence the edge's total float of 100.
    const Case cases[] = {
        {"chain",
         1,
         3,
         {{.key = 1, .from = 1, .to = 2, .duration = 10}, {.key = 2, .from = 2, .to = 3, .duration = 20}},
         {{1, 0, 0}, {2, 10, 10}, {3, 30, 30}},
         {{1, 0, 10, 0, 0, 0, 0}, {2, 10, 30, 0, 0, 0, 0}}},
        {"reserve before the successor",
         1,
         3,
         {{.key = 1, .from = 1, .to = 2, .duration = 10, .reserve = 5}, {.key = 2, .from = 2, .to = 3, .duration = 20}},
         {{1, 0, 0}, {2, 15, 15}, {3, 35, 35}},
         {{1, 0, 10, 0, 0, 0, 0}, {2, 15, 35, 0, 0, 0, 0}}},
        {"delay beside a longer task",
         1,
         2,
         {{.key = 1, .from = 1, .to = 2, .duration = 10, .delay = 5}, {.key = 2, .from = 1, .to = 2, .duration = 30}},
         {{1, 0, 0}, {2, 30, 30}},
         {{1, 5, 15, 15, 15, 15, 15}, {2, 0, 30, 0, 0, 0, 0}}},
        {"fixed start after the from node",
         1,
         2,
         {{.key = 1, .from = 1, .to = 2, .duration = 10, .fixedStart = 100}},
         {{1, 0, 100}, {2, 110, 110}},
         {{1, 100, 110, 100, 100, 0, 0}}},
        {"fixed start before the from node's earliest time",
         1,
         3,
         {{.key = 1, .from = 1, .to = 2, .duration = 50},
          {.key = 2, .from = 2, .to = 3, .duration = 10, .fixedStart = 20}},
         {{1, 0, -30}, {2, 50, 20}, {3, 30, 30}},
         {{1, 0, 50, -30, 0, 30, 0}, {2, 20, 30, -30, -30, 0, 0}}},
        {"negative reserve",
         1,
         3,
         {{.key = 1, .from = 1, .to = 2, .duration = 10, .reserve = -4},
          {.key = 2, .from = 2, .to = 3, .duration = 20}},
         {{1, 0, 0}, {2, 6, 6}, {3, 26, 26}},
         {{1, 0, 10, 0, 0, 0, 0}, {2, 6, 26, 0, 0, 0, 0}}},
        {"negative delay",
         1,
         3,
         {{.key = 1, .from = 1, .to = 2, .duration = 10, .delay = -5}, {.key = 2, .from = 2, .to = 3, .duration = 10}},
         {{1, 0, 0}, {2, 5, 5}, {3, 15, 15}},
         {{1, -5, 5, 0, 0, 0, 0}, {2, 5, 15, 0, 0, 0, 0}}},
        // The link's negative time would put node 3 before the start: it is floored at 0.
        {"link of negative duration",
         1,
         4,
         {{.key = 1, .from = 1, .to = 2, .duration = 10},
          {.key = 2, .from = 2, .to = 3, .duration = -15, .kind = 3},
          {.key = 3, .from = 3, .to = 4, .duration = 20},
          {.key = 4, .from = 1, .to = 4, .duration = 30}},
         {{1, 0, 0}, {2, 10, 25}, {3, 0, 10}, {4, 30, 30}},
         {{1, 0, 10, 15, 0, 0, 15}, {2, 10, -5, 15, 5, 0, 0}, {3, 0, 20, 10, 10, 0, 0}, {4, 0, 30, 0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        auto model = MakeNetwork(c.startNode, c.endNode, c.edges);
        model->Check();
        model->Compute();
        const CZyrAnalysisTime& time = *model->GetTime();
        for (const NodeTimes& n : c.nodes) {
            EXPECT_EQ(time.FindNode(n.key)->GetEarliest(), n.earliest) << c.name << ", node " << n.key;
            EXPECT_EQ(time.FindNode(n.key)->GetLatest(), n.latest) << c.name << ", node " << n.key;
        }
        for (const EdgeValues& v : c.values) {
            const CZyrAnalysisEdge* edge = time.FindEdge(v.key);
            EXPECT_EQ(edge->GetStart(), v.start) << c.name << ", edge " << v.key;
            EXPECT_EQ(edge->GetFinish(), v.finish) << c.name << ", edge " << v.key;
            EXPECT_EQ(edge->GetTotalFloat(), v.total) << c.name << ", edge " << v.key;
            EXPECT_EQ(edge->GetFreeFloat(), v.free) << c.name << ", edge " << v.key;
            EXPECT_EQ(edge->GetIndependentFloat(), v.independent) << c.name << ", edge " << v.key;
            EXPECT_EQ(edge->GetDependentFloat(), v.dependent) << c.name << ", edge " << v.key;
        }
    }
}

TEST(ZyrAnalysisTimeComputeTest, TimesBeyondThePlanRangeAreRefusedNamingTheEdge)
{
    // Fits an int, but the sum of two does not, so a chain of such edges can leave the range.
    constexpr int kLong = 2'000'000'000;
    struct Case
    {
        const char* name;
        std::vector<EdgeSpec> edges;
        const char* text;
    };
    // The first row puts node 2 at 2147483647, and edge 12 would end 10 beyond it. In the second
    // the end node lies at 2000000000; going back gives 0 for node 3, -2000000000 for node 2 and
    // -4000000000 for node 1, below the int range, so edge 21 is named.
    const Case cases[] = {
        {"earliest time",
         {{.key = 11, .from = 1, .to = 2, .duration = std::numeric_limits<int>::max()},
          {.key = 12, .from = 2, .to = 3, .duration = 10}},
         "Vypočtený čas hrany 12 přesahuje rozsah plánu."},
        // Fixed starts keep the earliest times small while the latest ones fall below the range.
        {"latest time",
         {{.key = 21, .from = 1, .to = 2, .duration = kLong},
          {.key = 22, .from = 2, .to = 3, .duration = kLong, .fixedStart = 0},
          {.key = 23, .from = 3, .to = 4, .duration = kLong, .fixedStart = 0}},
         "Vypočtený čas hrany 21 přesahuje rozsah plánu."},
        // Edges beyond the range in two branches: the one named is the first in the order found
        // with a node's successors taken last added first, whatever order the passes follow.
        {"earliest times of two branches",
         {{.key = 41, .from = 1, .to = 2, .duration = 10},
          {.key = 42, .from = 1, .to = 3, .duration = 10},
          {.key = 43, .from = 2, .to = 4, .duration = std::numeric_limits<int>::max()},
          {.key = 44, .from = 3, .to = 5, .duration = std::numeric_limits<int>::max()},
          {.key = 45, .from = 4, .to = 9, .duration = 10},
          {.key = 46, .from = 5, .to = 9, .duration = 10}},
         "Vypočtený čas hrany 44 přesahuje rozsah plánu."},
        {"latest times of two branches",
         {{.key = 51, .from = 1, .to = 2, .duration = 10},
          {.key = 52, .from = 2, .to = 3, .duration = kLong},
          {.key = 53, .from = 3, .to = 4, .duration = kLong, .fixedStart = 0},
          {.key = 54, .from = 4, .to = 9, .duration = kLong, .fixedStart = 0},
          {.key = 55, .from = 1, .to = 5, .duration = 10},
          {.key = 56, .from = 5, .to = 6, .duration = kLong},
          {.key = 57, .from = 6, .to = 7, .duration = kLong, .fixedStart = 0},
          {.key = 58, .from = 7, .to = 9, .duration = kLong, .fixedStart = 0}},
         "Vypočtený čas hrany 52 přesahuje rozsah plánu."},
    };
    for (const Case& c : cases) {
        // The end node is taken from the last edge, so each row has to list an edge into its end
        // last.
        auto model = MakeNetwork(1, c.edges.back().to, c.edges);
        model->Check();
        ExpectRefusal(
            c.name, [&] { model->Compute(); }, CZyrAnalysisException::kTimeOutOfRange, c.text);
    }
}

TEST(ZyrAnalysisTimeComputeTest, DeliveryEdgesShiftTheirNodeToTheFirstRealSuccessor)
{
    // Node 1 delivers (kind 1) and links to node 2 with no time: the first real start behind it is
    // the delayed task from node 2 at 7. Node 3 delivers too, but its real successor starts at once.
    auto model = MakeNetwork(1, 5,
                             {{.key = 1, .from = 1, .to = 5, .duration = 5, .kind = CZyrAnalysisEdge::kKindDelivery},
                              {.key = 2, .from = 1, .to = 2, .kind = 3},
                              {.key = 3, .from = 2, .to = 3, .duration = 10, .delay = 7},
                              {.key = 4, .from = 3, .to = 5, .duration = 2, .kind = CZyrAnalysisEdge::kKindDelivery},
                              {.key = 5, .from = 3, .to = 5, .duration = 3}});
    model->Check();
    model->Compute();
    const CZyrAnalysisTime& time = *model->GetTime();
    // Edge 2 takes no time, so node 2 is at 0; edge 3 then ends at 7 + 10 = 17 and edge 5 at 20,
    // later than the delivery's 19.
    EXPECT_EQ(time.FindNode(5)->GetEarliest(), 20);
    EXPECT_EQ(time.FindNode(1)->GetStartShift(), 7);
    // Node 2 waits the same 7 for its task, but no delivery edge leaves it, so it gets no shift.
    EXPECT_EQ(time.FindNode(2)->GetStartShift(), 0);
    EXPECT_EQ(time.FindNode(3)->GetStartShift(), 0);
}

TEST(ZyrAnalysisTimeComputeTest, ANodeAddedSinceTheLastComputationHasNoTimesUntilTheNext)
{
    auto model = MakeNetwork(
        1, 3, {{.key = 1, .from = 1, .to = 2, .duration = 10}, {.key = 2, .from = 2, .to = 3, .duration = 5}});
    // Held across the later additions and computations, as is the pointer to node 4 below, so the
    // objects behind them must stay in place while edges are added and the passes run again.
    const CZyrAnalysisTime& time = *model->GetTime();
    EXPECT_EQ(time.FindNode(3)->GetEarliest(), 0) << "before any computation";
    model->Check();
    model->Compute();
    AddEdge(*model, {.key = 3, .from = 1, .to = 4, .duration = 3});
    AddEdge(*model, {.key = 4, .from = 4, .to = 3, .kind = 3});
    const CZyrAnalysisNode* added = time.FindNode(4);
    EXPECT_EQ(added->GetEarliest(), 0);
    EXPECT_EQ(added->GetLatest(), 0);
    EXPECT_EQ(added->GetStartShift(), 0);
    EXPECT_EQ(time.FindNode(3)->GetEarliest(), 15) << "the computed nodes keep their times";
    model->Check();
    model->Compute();
    EXPECT_EQ(added->GetEarliest(), 3);
    // The link to node 3 takes no time, so node 4 may wait until that node's latest time, 15.
    EXPECT_EQ(added->GetLatest(), 15);
}

TEST(ZyrAnalysisTimeComputeTest, ProjectStatesCountTheTasksOfTheirWholeSubtree)
{
    struct Case
    {
        int mainTask;
        int subTask;
        int subSubTasks[2];
        int mainState;
        int subState;
        int subSubState;
    };
    // A state is 2 when each task in the project's subtree is 2, 0 when each is 0, and otherwise
    // 1. In the second row the main task is 0 and the rest are 2, so the main project gets 1 while
    // projects 2 and 3 get 2.
    const Case cases[] = {
        {2, 2, {2, 2}, 2, 2, 2},
        {0, 2, {2, 2}, 1, 2, 2},
        {0, 0, {1, 0}, 1, 1, 1},
        {0, 0, {0, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CZyrAnalysisCpm model;
        model.AddMainPrj(kMainPrj, 1, 6, 1.0, 0);
        model.AddSubPrj(kMainPrj, 2, 0, 0, 1.0, 0);
        model.AddSubPrj(2, 3, 0, 0, 1.0, 0);
        // Set to 1 by hand: its one edge is a link with state 2, so a computation that took the
        // link for a task would change the state to 2.
        model.AddSubPrj(kMainPrj, 4, 0, 0, 1.0, 0)->SetState(1);
        AddEdge(model, {.key = 1, .from = 1, .to = 2, .duration = 1, .state = c.mainTask});
        AddEdge(model, {.key = 2, .from = 2, .to = 3, .duration = 1, .prj = 2, .state = c.subTask});
        AddEdge(model, {.key = 3, .from = 3, .to = 4, .duration = 1, .prj = 3, .state = c.subSubTasks[0]});
        AddEdge(model, {.key = 4, .from = 4, .to = 5, .duration = 1, .prj = 3, .state = c.subSubTasks[1]});
        // A finished link is no task.
        AddEdge(model, {.key = 5, .from = 5, .to = 6, .kind = 3, .prj = 4, .state = 2});
        model.Check();
        model.Compute();
        EXPECT_EQ(model.FindPrj(kMainPrj)->GetState(), c.mainState) << c.mainTask << c.subTask;
        EXPECT_EQ(model.FindPrj(2)->GetState(), c.subState) << c.mainTask << c.subTask;
        EXPECT_EQ(model.FindPrj(3)->GetState(), c.subSubState) << c.mainTask << c.subTask;
        // Edges 1 to 4, gathered from three levels of projects; project 2 counts its own edge 2
        // and the two edges of project 3.
        EXPECT_EQ(model.FindPrj(kMainPrj)->GetTaskCount(), 4);
        EXPECT_EQ(model.FindPrj(2)->GetTaskCount(), 3);
        EXPECT_EQ(model.FindPrj(4)->GetState(), 1);
        EXPECT_TRUE(model.FindPrj(4)->IsStateUnchanged());
    }
}

TEST(ZyrAnalysisTimeComputeTest, ResourcesFollowTheirEventsWithReturnsBeforeTakings)
{
    // With oneShot 1 the stock changes for good at the edge's start, up or down by the sign. With
    // 0 the quantity is held from the edge's start to its finish and then returned.
    struct Requirement
    {
        int edge;
        int oneShot;
        int sign;
        double quantity;
    };
    struct Expected
    {
        double state;
        double need;
        // Quantity times duration, summed over the needs: 3 held for 10 gives 30.
        double needTime;
        double minState;
        double maxNeed;
        // The balance is the state less the need held. Its maximum starts at 0 and looks at
        // balances after events, so the initial state does not count by itself: with 5 in stock, 3
        // created and 4 consumed at time 0 it is 4, and without events it stays 0 although 7 are
        // in stock.
        double maxBalance;
        double minBalance;
    };
    struct Case
    {
        const char* name;
        double initialState;
        int endNode;
        std::vector<EdgeSpec> edges;
        std::vector<Requirement> requirements;
        Expected expected;
        std::vector<std::pair<qint64, int>> events;
    };
    // In the first row the balance is 5 - 3 = 2 from time 0. At 10 the return is a step of its own
    // and lifts it to 5, the maximum; the consumption of 4 then leaves 1, the minimum. In the
    // second row it falls to -1 at 0, rises to 1 with the creation at 5 and ends at 2 when the
    // need is returned.
    const Case cases[] = {
        // The consumption is added first; at time 10 the need comes back before it is taken.
        {"return before consumption",
         5,
         3,
         {{.key = 2, .from = 2, .to = 3, .duration = 5}, {.key = 1, .from = 1, .to = 2, .duration = 10}},
         {{2, 1, -1, 4}, {1, 0, 1, 3}},
         {1, 0, 30, 1, 3, 5, 1},
         {{0, 1}, {10, 0}, {10, 1}}},
        {"creation inside a need",
         0,
         2,
         {{.key = 1, .from = 1, .to = 2, .duration = 10}, {.key = 2, .from = 1, .to = 2, .duration = 1, .delay = 5}},
         {{1, 0, 1, 1}, {2, 1, 1, 2}},
         {2, 0, 10, 0, 1, 2, -1},
         {{0, 1}, {5, 1}, {10, 0}}},
        {"no events", 7, 2, {{.key = 1, .from = 1, .to = 2, .duration = 10}}, {}, {7, 0, 0, 7, 0, 0, 7}, {}},
        // A creation and a consumption at one moment leave one balance there, in either order.
        {"creation before consumption at one moment",
         5,
         2,
         {{.key = 1, .from = 1, .to = 2, .duration = 10}, {.key = 2, .from = 1, .to = 2, .duration = 10}},
         {{1, 1, 1, 3}, {2, 1, -1, 4}},
         {4, 0, 0, 4, 0, 4, 4},
         {{0, 1}, {0, 1}}},
        {"consumption before creation at one moment",
         5,
         2,
         {{.key = 1, .from = 1, .to = 2, .duration = 10}, {.key = 2, .from = 1, .to = 2, .duration = 10}},
         {{2, 1, -1, 4}, {1, 1, 1, 3}},
         {4, 0, 0, 4, 0, 4, 4},
         {{0, 1}, {0, 1}}},
        // The need is added first, yet the balance of 4 between the two takings is no extreme.
        {"need and consumption at one moment",
         5,
         2,
         {{.key = 1, .from = 1, .to = 2, .duration = 10}, {.key = 2, .from = 1, .to = 2, .duration = 10}},
         {{1, 0, 1, 1}, {2, 1, -1, 4}},
         {1, 0, 10, 1, 1, 1, 0},
         {{0, 1}, {0, 1}, {10, 0}}},
    };
    for (const Case& c : cases) {
        auto model = MakeNetwork(1, c.endNode, c.edges);
        model->AddResource(9)->SetInitialState(c.initialState);
        for (const Requirement& r : c.requirements)
            model->AddEdgeNeed(r.edge, 9, r.oneShot, r.sign)->SetQuantity(r.quantity);
        model->Check();
        model->Compute();
        const CZyrAnalysisResource* resource = model->GetTime()->FindResource(9);
        const Expected& e = c.expected;
        EXPECT_DOUBLE_EQ(resource->GetState(), e.state) << c.name;
        EXPECT_DOUBLE_EQ(resource->GetNeed(), e.need) << c.name;
        EXPECT_DOUBLE_EQ(resource->GetNeedTime(), e.needTime) << c.name;
        EXPECT_DOUBLE_EQ(resource->GetMinState(), e.minState) << c.name;
        EXPECT_DOUBLE_EQ(resource->GetMaxNeed(), e.maxNeed) << c.name;
        EXPECT_DOUBLE_EQ(resource->GetMaxBalance(), e.maxBalance) << c.name;
        EXPECT_DOUBLE_EQ(resource->GetMinBalance(), e.minBalance) << c.name;
        std::vector<std::pair<qint64, int>> events;
        // Kind 0 is the return of a need; kind 1 covers the start of a need as well as a creation
        // or consumption. Sorting by time and then kind therefore puts returns first.
        for (const CZyrAnalysisEvent& event : model->GetTime()->GetEvents())
            events.emplace_back(event.time, event.kind);
        EXPECT_EQ(events, c.events) << c.name;
        // The row without events has no last one to read. Each case has a single resource, so the
        // last event overall carries that resource's whole need time.
        if (!model->GetTime()->GetEvents().IsEmpty()) {
            EXPECT_DOUBLE_EQ(model->GetTime()->GetEvents().Last().needTimeAfter, e.needTime) << c.name;
        }
    }
}

namespace {

struct RequirementSpec
{
    int edge;
    int resource;
    int oneShot;
    int sign;
    double quantity;
};

struct RandomNetwork
{
    int startNode;
    int endNode;
    std::vector<EdgeSpec> edges;
    std::vector<RequirementSpec> requirements;
    // The initial state of resource 1, 2, ...
    std::vector<double> stocks;
};

constexpr int kRandomResources = 5;

// A random network under a main project and three sub-projects, with creations, consumptions and
// needs of whole quantities (so that sums are exact in any order) on five resources with stock.
// Many requirements share a moment, so the extremes show whether they hang on the order of adding.
RandomNetwork MakeRandomNetwork(std::mt19937& random, int nodeCount)
{
    // The position in this list, not the value of the key, sets the direction of the edges, and
    // the shuffle keeps the two orders apart. nodeCount has to be at least 2, or the draws below
    // get an empty range.
    std::vector<int> keys(static_cast<size_t>(nodeCount));
    for (int i = 0; i < nodeCount; ++i)
        keys[size_t(i)] = 1000 + i;
    std::shuffle(keys.begin(), keys.end(), random);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    RandomNetwork network{
        .startNode = keys.front(), .endNode = keys.back(), .edges = {}, .requirements = {}, .stocks = {}};
    for (int resource = 1; resource <= kRandomResources; ++resource)
        network.stocks.push_back(double(pick(0, 20)));
    const auto addEdge = [&](int from, int to) {
        // pick includes both ends, so 0 to 6 covers the seven entries; kind 0 fills four of them
        // and comes up in about four draws out of seven.
        const int kinds[] = {0, 0, 0, 0, 1, 2, 3};
        // Keys run from 1 without gaps and travel with the spec, so requirements still name the
        // right edge after the edges are shuffled.
        EdgeSpec spec{.key = int(network.edges.size()) + 1, .from = keys[size_t(from)], .to = keys[size_t(to)]};
        spec.kind = kinds[pick(0, 6)];
        spec.duration = pick(0, 3) == 0 ? 0 : pick(1, 100);
        spec.delay = pick(-5, 10);
        spec.reserve = pick(-3, 5);
        // About one edge in ten gets a fixed start; 0 is a possible one, so the others carry -1.
        spec.fixedStart = pick(0, 9) == 0 ? pick(0, 300) : -1;
        spec.prj = pick(1, 4);
        spec.state = pick(0, 2);
        network.edges.push_back(spec);
        for (int count = pick(0, 2); count > 0; --count) {
            const int oneShot = pick(0, 1);
            network.requirements.push_back(
                {spec.key, pick(1, kRandomResources), oneShot, pick(0, 1) == 0 ? 1 : -1, double(pick(1, 5))});
        }
    };
    // Gives each inner node an edge from an earlier position and one to a later position, which
    // leaves the first as the one start and the last as the one end. All edges run forward, so
    // there can be no cycle and Check accepts the network.
    for (int i = 1; i < nodeCount - 1; ++i) {
        addEdge(pick(0, i - 1), i);
        addEdge(i, pick(i + 1, nodeCount - 1));
    }
    for (int extra = 0; extra < nodeCount; ++extra) {
        const int from = pick(0, nodeCount - 2);
        addEdge(from, pick(from + 1, nodeCount - 1));
    }
    return network;
}

// Adds everything in the order of the network's lists, so shuffling those lists is what changes
// the order of adding. Projects go in before the edges that name them, and edges and resources
// before the needs that refer to both.
std::unique_ptr<CZyrAnalysisCpm> BuildAndCompute(const RandomNetwork& network)
{
    auto model = std::make_unique<CZyrAnalysisCpm>();
    model->AddMainPrj(kMainPrj, network.startNode, network.endNode, 1.0, 0);
    model->AddSubPrj(kMainPrj, 2, 0, 0, 1.0, 0);
    model->AddSubPrj(2, 3, 0, 0, 1.0, 0);
    model->AddSubPrj(kMainPrj, 4, 0, 0, 1.0, 0);
    for (const EdgeSpec& spec : network.edges)
        AddEdge(*model, spec);
    for (int resource = 1; resource <= int(network.stocks.size()); ++resource)
        model->AddResource(resource)->SetInitialState(network.stocks[size_t(resource - 1)]);
    for (const RequirementSpec& r : network.requirements)
        model->AddEdgeNeed(r.edge, r.resource, r.oneShot, r.sign)->SetQuantity(r.quantity);
    model->Check();
    model->Compute();
    return model;
}

} // namespace

TEST(ZyrAnalysisTimeComputeTest, TheOrderOfAddingEdgesAndRequirementsChangesNoResult)
{
    // The fixed seed gives the same networks on each run with the same standard library, so a
    // failing round can be repeated.
    std::mt19937 random(49);
    for (int round = 0; round < 5; ++round) {
        RandomNetwork network = MakeRandomNetwork(random, 60);
        // Computed before the lists are shuffled in place. The stocks are not shuffled, as their
        // position gives the resource key.
        const auto reference = BuildAndCompute(network);
        std::shuffle(network.edges.begin(), network.edges.end(), random);
        std::shuffle(network.requirements.begin(), network.requirements.end(), random);
        const auto shuffled = BuildAndCompute(network);

        const CZyrAnalysisTime& expected = *reference->GetTime();
        const CZyrAnalysisTime& actual = *shuffled->GetTime();
        ASSERT_EQ(actual.GetNodes().size(), expected.GetNodes().size());
        for (const CZyrAnalysisNode& node : expected.GetNodes()) {
            const CZyrAnalysisNode* other = actual.FindNode(node.GetKey());
            EXPECT_EQ(other->GetEarliest(), node.GetEarliest()) << round << ", node " << node.GetKey();
            EXPECT_EQ(other->GetLatest(), node.GetLatest()) << round << ", node " << node.GetKey();
            EXPECT_EQ(other->GetStartShift(), node.GetStartShift()) << round << ", node " << node.GetKey();
        }
        for (const CZyrAnalysisEdge& edge : expected.GetEdges()) {
            const CZyrAnalysisEdge* other = actual.FindEdge(edge.GetKey());
            const std::vector<qint64> values = {
                edge.GetStart(),     edge.GetFinish(),           edge.GetTotalFloat(),
                edge.GetFreeFloat(), edge.GetIndependentFloat(), edge.GetDependentFloat()};
            const std::vector<qint64> otherValues = {
                other->GetStart(),     other->GetFinish(),           other->GetTotalFloat(),
                other->GetFreeFloat(), other->GetIndependentFloat(), other->GetDependentFloat()};
            EXPECT_EQ(otherValues, values) << round << ", edge " << edge.GetKey();
        }
        for (int prj = 1; prj <= 4; ++prj) {
            EXPECT_EQ(shuffled->FindPrj(prj)->GetState(), reference->FindPrj(prj)->GetState()) << round;
            EXPECT_EQ(shuffled->FindPrj(prj)->GetDoneCount(), reference->FindPrj(prj)->GetDoneCount()) << round;
        }
        for (const auto& resource : expected.GetResources()) {
            const CZyrAnalysisResource* other = actual.FindResource(resource->GetKey());
            const std::vector<double> values = {
                resource->GetState(),   resource->GetNeed(),       resource->GetNeedTime(),  resource->GetMinState(),
                resource->GetMaxNeed(), resource->GetMaxBalance(), resource->GetMinBalance()};
            const std::vector<double> otherValues = {other->GetState(),     other->GetNeed(),    other->GetNeedTime(),
                                                     other->GetMinState(),  other->GetMaxNeed(), other->GetMaxBalance(),
                                                     other->GetMinBalance()};
            // Doubles can be compared exactly here, because quantities, stocks and times are whole
            // numbers and their sums stay small enough to be exact.
            EXPECT_EQ(otherValues, values) << round << ", resource " << resource->GetKey();
        }
        // Compares the count and not the sequence, so the order of events within one moment is
        // left open.
        EXPECT_EQ(actual.GetEvents().size(), expected.GetEvents().size());
    }
}

// The page faults this process has taken so far.
long PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// A network prepares its working arrays and tables while it is built: its first computation
// takes no more page faults than the second, where the arrays of this one span some twenty huge
// pages (faults rather than resident pages, which the kernel's collapsing of pages may raise).
TEST(ZyrAnalysisTimeComputeTest, TheFirstComputationOfABuiltNetworkBringsInNoNewMemory)
{
    // 4000 chains of 60 tasks give 240000 edges, with 59 inner nodes in each chain and the start
    // and end shared.
    constexpr int kChains = 4'000;
    constexpr int kTasks = 60;
    constexpr int kStart = 1;
    constexpr int kEnd = 2;
    CZyrAnalysisCpm model;
    model.AddMainPrj(kMainPrj, kStart, kEnd, 1.0, 0);
    model.AddResource(1)->SetInitialState(5);
    int edgeKey = 0;
    int nodeKey = kEnd;
    for (int chain = 0; chain < kChains; ++chain) {
        int from = kStart;
        for (int task = 0; task < kTasks; ++task) {
            const int to = task + 1 == kTasks ? kEnd : ++nodeKey;
            model.AddEdge(++edgeKey, from, to, kMainPrj)->SetDuration(10 + task);
            // Even tasks hold one unit for their duration, and odd ones create one at their start.
            model.AddEdgeNeed(edgeKey, 1, task % 2, 1)->SetQuantity(1);
            from = to;
        }
    }
    // The second computation meets no new memory either way: what the first meets beyond it is
    // the memory it brought in.
    long faults[2] = {};
    for (long& taken : faults) {
        const long before = PageFaults();
        model.Check();
        model.Compute();
        taken = PageFaults() - before;
    }
    const CZyrAnalysisTime& time = *model.GetTime();
    // Durations run from 10 to 69, so each chain takes 60 * 79 / 2 = 2370.
    EXPECT_EQ(time.FindNode(kEnd)->GetEarliest(), qint64(kTasks) * (kTasks + 19) / 2);
    // A need makes two events and a creation one, so two neighbouring tasks make three: 90 per
    // chain and 360000 in all.
    EXPECT_EQ(time.GetEvents().size(), size_t(kChains) * kTasks * 3 / 2);
    // Allows two stray faults beyond the second round, whose count is printed on failure.
    EXPECT_LE(faults[0], faults[1] + 2) << faults[1];
}

} // namespace ZYR_UNITY_ID
} // namespace
