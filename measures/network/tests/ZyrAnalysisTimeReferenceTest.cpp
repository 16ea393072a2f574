/*
 * Builds random and extreme activity networks and requires CZyrAnalysisCpm to give the same node
 * times, events and resource values as a slow, plain reference. A Network is the one description
 * both sides read: Build turns it into a model, ReferenceCompute works on it directly, and both
 * answers are brought into a Result and compared. Where ReferenceRefusal turns a network down, the
 * model's Check must throw with the same text. The tests run Check before Compute, and a time
 * changed in between has to reach both the EdgeSpec and the model's edge.
 */
#include "measures/network/ZyrAnalysisEdgeNeed.h"
#include "measures/network/ZyrAnalysisException.h"
#include "measures/network/ZyrAnalysisResource.h"
#include "measures/network/ZyrAnalysisTime.h"
#include "measures/network/tests/NetworkFixture.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <utility>

namespace {
namespace ZYR_UNITY_ID {

// The engine's passes against a computation written straight from the definitions: times and the
// first real start relaxed over all edges until nothing changes (forward for the earliest times,
// backward for the others, so that a long chain takes two sweeps), the events sorted by comparison
// and applied moment by moment, and cycles found by peeling off nodes without predecessors.

struct Requirement
{
    int edge;
    int resource;
    // Any value but 0 makes the requirement a single change of the resource's state at the edge's
    // start. With 0 it is a need, held from the start until the duration has passed, and the sign
    // is then ignored.
    int oneShot;
    int sign;
    double quantity;
};

// What is wrong with a network, when it is made wrong on purpose.
enum class Flaw
{
    kNone,
    kSecondStart,
    kSecondEnd,
    kCycle,
};

// The percentages are compared with a draw from 1 to 100, so 0 means never and 100 means for each
// edge. With zeroPercent at 60, draws 1 to 60 leave an edge without times of its own and 61 to 100
// give it some.
struct Shape
{
    int nodes;
    int parallelPercent;
    int zeroPercent;
    int longDurations;
    Flaw flaw;
};

struct Network
{
    int startNode = 0;
    int endNode = 0;
    std::vector<int> keys;
    std::vector<EdgeSpec> edges;
    std::vector<Requirement> requirements;
    // Indexed from 0 while resource keys count from 1, so resource 3 starts with stocks[2].
    std::vector<double> stocks;
};

constexpr int kResources = 4;

// Nodes in a random order of keys; every node but the terminals has a predecessor before it and
// a successor after it, so that the first and the last are the only start and end.
Network MakeNetwork(std::mt19937& random, const Shape& shape)
{
    // Both bounds are included. Every draw moves the one generator on, so a pick added or removed
    // changes all that is drawn after it, even under the same seed.
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Network network;
    for (int i = 0; i < shape.nodes; ++i)
        network.keys.push_back(100 + i);
    std::shuffle(network.keys.begin(), network.keys.end(), random);
    for (int resource = 0; resource < kResources; ++resource)
        network.stocks.push_back(double(pick(0, 30)));
    const auto addEdge = [&](int from, int to) {
        const int kinds[] = {0, 0, 0, 1, 3};
        EdgeSpec spec{
            .key = int(network.edges.size()) + 1, .from = network.keys[size_t(from)], .to = network.keys[size_t(to)]};
        spec.kind = kinds[pick(0, 4)];
        if (pick(1, 100) > shape.zeroPercent) {
            spec.duration = shape.longDurations ? pick(0, 1'000'000) : pick(0, 100);
            spec.delay = pick(-3, 10);
            spec.reserve = pick(-2, 5);
            spec.fixedStart = pick(0, 9) == 0 ? pick(0, 500) : -1;
        }
        spec.state = pick(0, 2);
        network.edges.push_back(spec);
        for (int count = pick(0, 2); count > 0; --count)
            network.requirements.push_back(
                {spec.key, pick(1, kResources), pick(0, 1), pick(0, 1) == 0 ? 1 : -1, double(pick(1, 6))});
        // A parallel edge: the same two nodes, times of its own.
        if (pick(1, 100) <= shape.parallelPercent) {
            // The twin copies kind, state, delay and reserve, draws a new duration and drops a
            // fixed start. It has no requirements, because those were added under the first edge's
            // key.
            EdgeSpec twin = spec;
            twin.key = int(network.edges.size()) + 1;
            twin.duration = pick(0, 50);
            twin.fixedStart = -1;
            network.edges.push_back(twin);
        }
    };
    // Edges run only from a lower position to a higher one, which rules out cycles until a flaw is
    // added. Position 1 can only have position 0 before it, and the last but one can only have the
    // last behind it, so both terminals are connected.
    const int last = shape.nodes - 1;
    for (int i = 1; i < last; ++i) {
        addEdge(pick(0, i - 1), i);
        addEdge(i, pick(i + 1, last));
    }
    for (int extra = 0; extra < shape.nodes / 2; ++extra) {
        const int from = pick(0, last - 1);
        addEdge(from, pick(from + 1, last));
    }
    // The requirements are added in an order of their own, not in their edges'.
    std::shuffle(network.requirements.begin(), network.requirements.end(), random);
    // The terminals are recorded before a flaw can append key 99, after which the last key in the
    // list would no longer be the end.
    network.startNode = network.keys.front();
    network.endNode = network.keys.back();
    const int middle = shape.nodes / 2;
    switch (shape.flaw) {
    case Flaw::kNone:
        break;
    case Flaw::kSecondStart:
        network.keys.push_back(99);
        network.edges.push_back({.key = int(network.edges.size()) + 1, .from = 99, .to = network.keys[size_t(middle)]});
        break;
    case Flaw::kSecondEnd:
        network.keys.push_back(99);
        network.edges.push_back({.key = int(network.edges.size()) + 1, .from = network.keys[size_t(middle)], .to = 99});
        break;
    case Flaw::kCycle:
        // With 60 nodes this links positions 30 and 32 in both directions. Both already have
        // predecessors and successors, so there is still one start and one end, and the cycle is
        // the only reason for a refusal.
        network.edges.push_back({.key = int(network.edges.size()) + 1,
                                 .from = network.keys[size_t(middle)],
                                 .to = network.keys[size_t(middle + 2)]});
        network.edges.push_back({.key = int(network.edges.size()) + 1,
                                 .from = network.keys[size_t(middle + 2)],
                                 .to = network.keys[size_t(middle)]});
        break;
    }
    return network;
}

struct Event
{
    qint64 time;
    int kind;
    int edge;
    double stateChange;
    double stateAfter;
    double needChange;
    double needAfter;
    double needTimeAfter;
    // Doubles are compared exactly. This works because stocks, quantities and times are whole
    // numbers, whose sums and products a double holds without rounding at these sizes; with
    // fractional quantities the order of additions could matter.
    bool operator==(const Event&) const = default;
};

struct ResourceValues
{
    double state;
    double need;
    double needTime;
    double minState;
    double maxNeed;
    double maxBalance;
    double minBalance;
    bool operator==(const ResourceValues&) const = default;
};

struct Result
{
    std::map<int, std::tuple<qint64, qint64, qint64>> nodes;
    std::vector<Event> events;
    std::map<int, ResourceValues> resources;
};

// The refusal of a network with a second start or end, or with a cycle, as the model words it.
std::optional<QString> ReferenceRefusal(const Network& network)
{
    std::map<int, int> inCount;
    std::map<int, int> outCount;
    for (const EdgeSpec& edge : network.edges) {
        ++outCount[edge.from];
        ++inCount[edge.to];
    }
    int starts = 0;
    int ends = 0;
    for (int key : network.keys) {
        starts += inCount[key] == 0 ? 1 : 0;
        ends += outCount[key] == 0 ? 1 : 0;
    }
    if (starts > 1)
        return QStringLiteral("Byl nalezen více než jeden počáteční uzel.");
    if (ends > 1)
        return QStringLiteral("Byl nalezen více než jeden koncový uzel.");
    // Peel off the nodes whose predecessors are all gone; the end counts as gone from the start.
    std::map<int, int> waiting = inCount;
    const int end = network.endNode;
    std::vector<int> ready = {network.startNode};
    waiting.erase(end);
    while (!ready.empty()) {
        const int node = ready.back();
        ready.pop_back();
        waiting.erase(node);
        for (const EdgeSpec& edge : network.edges) {
            // Each edge lowers the count once, so with two parallel edges it goes from 2 to 1 to 0
            // and the target is ready only after both. The contains test comes first because
            // operator[] would put the removed end back into the map.
            if (edge.from == node && waiting.contains(edge.to) && --waiting[edge.to] == 0)
                ready.push_back(edge.to);
        }
    }
    if (waiting.empty())
        return std::nullopt;
    // What is left are the nodes on a cycle and also those behind it, which still wait for a
    // predecessor. The map hands them out in ascending order of key, and the expected text depends
    // on that order.
    QStringList keys;
    for (const auto& [key, count] : waiting)
        keys.append(QString::number(key));
    return QStringLiteral("Uzly %1 tvoří zacyklení.").arg(keys.join(QLatin1Char(',')));
}

Result ReferenceCompute(const Network& network)
{
    const int start = network.startNode;
    const int end = network.endNode;
    std::map<int, qint64> earliest;
    for (int key : network.keys)
        earliest[key] = 0;
    const auto total = [](const EdgeSpec& e) { return qint64(e.delay) + e.duration + e.reserve; };
    // Reads earliest by reference, so it gives the final starts only after the forward sweeps have
    // settled. A fixed start is taken as it stands, without the delay, and 0 counts as fixed.
    const auto startOf = [&](const EdgeSpec& e) {
        return e.fixedStart >= 0 ? qint64(e.fixedStart) : earliest[e.from] + e.delay;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (const EdgeSpec& e : network.edges) {
            // A fixed start takes the place of the source's time, and the full total is still
            // added. Fixed at 50 with delay 3, duration 10 and reserve 2, an edge starts at 50 and
            // arrives at 65. Arrivals below 0 never win, because earliest times begin at 0.
            const qint64 arrival = (e.fixedStart >= 0 ? qint64(e.fixedStart) : earliest[e.from]) + total(e);
            if (arrival > earliest[e.to]) {
                earliest[e.to] = arrival;
                changed = true;
            }
        }
    }
    const qint64 endTime = earliest[end];
    std::map<int, qint64> latest;
    for (int key : network.keys)
        latest[key] = endTime;
    for (bool changed = true; changed;) {
        changed = false;
        for (auto e = network.edges.rbegin(); e != network.edges.rend(); ++e) {
            // Fixed starts play no part here, so a latest time may lie before the earliest. If a
            // node reached at 600 has a single edge, fixed at 100 with a total of 10, into an end
            // whose time is 110, its latest time is 110 - 10 = 100.
            if (latest[e->to] - total(*e) < latest[e->from]) {
                latest[e->from] = latest[e->to] - total(*e);
                changed = true;
            }
        }
    }
    // The first start of a real successor, looking through links of no time past deliveries.
    std::map<int, qint64> firstRealStart;
    for (int key : network.keys)
        firstRealStart[key] = endTime;
    for (bool changed = true; changed;) {
        changed = false;
        for (auto e = network.edges.rbegin(); e != network.edges.rend(); ++e) {
            if (e->kind == CZyrAnalysisEdge::kKindDelivery)
                continue;
            // The sum decides, not its parts: delay -3 with duration 3 and reserve 0 is looked
            // through like an edge without times. If such a link leads to a node whose first task
            // starts at 25, that node gets 25 and the link's source takes it over.
            const qint64 first = total(*e) != 0 ? startOf(*e) : firstRealStart[e->to];
            if (first < firstRealStart[e->from]) {
                firstRealStart[e->from] = first;
                changed = true;
            }
        }
    }
    std::set<int> delivering;
    for (const EdgeSpec& e : network.edges) {
        if (e.kind == CZyrAnalysisEdge::kKindDelivery)
            delivering.insert(e.from);
    }
    Result result;
    for (int key : network.keys) {
        const bool delivers = delivering.contains(key);
        const qint64 first = key == end ? 0 : firstRealStart[key];
        // Only a node with an outgoing delivery is shifted, and only forward: earliest 10 and a
        // first real start of 25 give 15, while earliest 30 gives 0.
        const qint64 shift = key != end && delivers && earliest[key] < first ? first - earliest[key] : 0;
        result.nodes[key] = {earliest[key], latest[key], shift};
    }
    EXPECT_EQ(earliest[start], 0);

    // Events by time, returns before takings, ties in the order of the requirements by edge.
    struct Moment
    {
        qint64 time;
        int kind;
        int index;
        const EdgeSpec* edge;
        const Requirement* requirement;
    };
    std::map<int, std::vector<const Requirement*>> requirementsOfEdge;
    for (const Requirement& r : network.requirements)
        requirementsOfEdge[r.edge].push_back(&r);
    std::vector<Moment> moments;
    int index = 0;
    for (const EdgeSpec& e : network.edges) {
        for (const Requirement* r : requirementsOfEdge[e.key]) {
            moments.push_back({startOf(e), CZyrAnalysisEvent::kKindStart, index, &e, r});
            if (r->oneShot == 0)
                moments.push_back({startOf(e) + e.duration, CZyrAnalysisEvent::kKindFinish, index, &e, r});
            ++index;
        }
    }
    std::sort(moments.begin(), moments.end(), [](const Moment& a, const Moment& b) {
        // Two moments of the same kind never share an index, so the order is total and the outcome
        // does not depend on std::sort, which is not stable.
        return std::tie(a.time, a.kind, a.index) < std::tie(b.time, b.kind, b.index);
    });
    struct Course
    {
        ResourceValues values;
        qint64 changeTime = 0;
        std::optional<std::pair<qint64, int>> open;
    };
    std::map<int, Course> courses;
    for (int resource = 1; resource <= kResources; ++resource) {
        const double stock = network.stocks[size_t(resource - 1)];
        // The values follow the order of the fields in ResourceValues. A resource without events
        // keeps them, so its maxBalance stays 0 while its minBalance is the stock.
        courses[resource].values = {stock, 0, 0, stock, 0, 0, stock};
    }
    const auto takeExtremes = [](Course& course) {
        ResourceValues& v = course.values;
        v.minState = std::min(v.minState, v.state);
        v.maxNeed = std::max(v.maxNeed, v.need);
        v.minBalance = std::min(v.minBalance, v.state - v.need);
        v.maxBalance = std::max(v.maxBalance, v.state - v.need);
        course.open.reset();
    };
    for (const Moment& m : moments) {
        Course& course = courses[m.requirement->resource];
        // Extremes are taken once all events of the same time and kind are applied, so values
        // between them do not count. A stock of 5 with one-shot changes of -4 and +6 at time 10
        // passes through 1 but ends at 7, and minState stays 5.
        if (course.open && *course.open != std::pair(m.time, m.kind))
            takeExtremes(course);
        // A need is taken whatever the sign it was given; a one-shot change gains or loses by it.
        const bool gains = m.requirement->oneShot == 0 || m.requirement->sign > 0;
        const double quantity = gains ? m.requirement->quantity : -m.requirement->quantity;
        Event event{.time = m.time,
                    .kind = m.kind,
                    .edge = m.edge->key,
                    .stateChange = 0,
                    .stateAfter = 0,
                    .needChange = 0,
                    .needAfter = 0,
                    .needTimeAfter = 0};
        ResourceValues& v = course.values;
        if (m.requirement->oneShot != 0) {
            event.stateChange = quantity;
        } else {
            event.needChange = m.kind == CZyrAnalysisEvent::kKindStart ? quantity : -quantity;
            // The span is charged with the old need, so this must come before the need changes. A
            // need of 2 from time 3 to 10 adds (3 - 0) * 0 at its start and (10 - 3) * 2 = 14 at
            // its finish.
            v.needTime += double(m.time - course.changeTime) * v.need;
            course.changeTime = m.time;
        }
        v.state += event.stateChange;
        v.need += event.needChange;
        event.stateAfter = v.state;
        event.needAfter = v.need;
        event.needTimeAfter = v.needTime;
        result.events.push_back(event);
        course.open = std::pair(m.time, m.kind);
    }
    for (auto& [key, course] : courses) {
        // The last group of a resource has no later moment to close it.
        if (course.open)
            takeExtremes(course);
        result.resources[key] = course.values;
    }
    return result;
}

std::unique_ptr<CZyrAnalysisCpm> Build(const Network& network)
{
    auto model = std::make_unique<CZyrAnalysisCpm>();
    model->AddMainPrj(kMainPrj, network.startNode, network.endNode, 1.0, 0);
    for (const EdgeSpec& spec : network.edges)
        AddEdge(*model, spec);
    for (int resource = 1; resource <= kResources; ++resource)
        model->AddResource(resource)->SetInitialState(network.stocks[size_t(resource - 1)]);
    for (const Requirement& r : network.requirements)
        model->AddEdgeNeed(r.edge, r.resource, r.oneShot, r.sign)->SetQuantity(r.quantity);
    return model;
}

Result EngineResult(const CZyrAnalysisTime& time)
{
    Result result;
    for (const CZyrAnalysisNode& node : time.GetNodes())
        result.nodes[node.GetKey()] = {node.GetEarliest(), node.GetLatest(), node.GetStartShift()};
    for (const CZyrAnalysisEvent& e : time.GetEvents())
        result.events.push_back({e.time, e.kind, e.edge->GetKey(), e.stateChange, e.stateAfter, e.needChange,
                                 e.needAfter, e.needTimeAfter});
    for (const auto& resource : time.GetResources()) {
        const CZyrAnalysisResource& r = *resource;
        result.resources[r.GetKey()] = {r.GetState(),   r.GetNeed(),       r.GetNeedTime(),  r.GetMinState(),
                                        r.GetMaxNeed(), r.GetMaxBalance(), r.GetMinBalance()};
    }
    return result;
}

void ExpectTheDefinitions(const Network& network, CZyrAnalysisCpm& model, const char* name)
{
    const Result expected = ReferenceCompute(network);
    const Result actual = EngineResult(*model.GetTime());
    EXPECT_EQ(actual.nodes, expected.nodes) << name;
    // The sizes must agree before the loop may index both lists. A failed ASSERT leaves only this
    // function, and the calling test goes on with its next case.
    ASSERT_EQ(actual.events.size(), expected.events.size()) << name;
    for (size_t i = 0; i < expected.events.size(); ++i)
        ASSERT_EQ(actual.events[i], expected.events[i]) << name << ", event " << i;
    EXPECT_EQ(actual.resources, expected.resources) << name;
}

TEST(ZyrAnalysisTimeReferenceTest, PassesAndEventsMatchTheDefinitionsOnRandomNetworks)
{
    struct Case
    {
        const char* name;
        unsigned seed;
        Shape shape;
    };
    const Case cases[] = {
        {"small", 3, {.nodes = 12, .parallelPercent = 0, .zeroPercent = 10, .longDurations = 0, .flaw = Flaw::kNone}},
        {"parallel edges",
         5,
         {.nodes = 80, .parallelPercent = 40, .zeroPercent = 10, .longDurations = 0, .flaw = Flaw::kNone}},
        {"zero-time links in runs",
         7,
         {.nodes = 150, .parallelPercent = 10, .zeroPercent = 60, .longDurations = 0, .flaw = Flaw::kNone}},
        // Times over many digits of the event sort.
        {"long durations",
         11,
         {.nodes = 400, .parallelPercent = 10, .zeroPercent = 10, .longDurations = 1, .flaw = Flaw::kNone}},
        {"many nodes",
         13,
         {.nodes = 1500, .parallelPercent = 15, .zeroPercent = 20, .longDurations = 0, .flaw = Flaw::kNone}},
        {"a second start",
         17,
         {.nodes = 60, .parallelPercent = 10, .zeroPercent = 10, .longDurations = 0, .flaw = Flaw::kSecondStart}},
        {"a second end",
         19,
         {.nodes = 60, .parallelPercent = 10, .zeroPercent = 10, .longDurations = 0, .flaw = Flaw::kSecondEnd}},
        {"a cycle",
         23,
         {.nodes = 60, .parallelPercent = 10, .zeroPercent = 10, .longDurations = 0, .flaw = Flaw::kCycle}},
    };
    for (const Case& c : cases) {
        // Each case has its own generator, so cases can be added or moved without changing the
        // networks of the others. The C++ standard does not fix how the distributions draw, so
        // another library may make other networks from the same seed.
        std::mt19937 random(c.seed);
        Network network = MakeNetwork(random, c.shape);
        auto model = Build(network);
        const std::optional<QString> refusal = ReferenceRefusal(network);
        if (refusal) {
            EXPECT_NE(c.shape.flaw, Flaw::kNone) << c.name;
            try {
                model->Check();
                ADD_FAILURE() << c.name << ": accepted";
            } catch (const CZyrAnalysisException& e) {
                EXPECT_EQ(e.GetText(), *refusal) << c.name;
            }
            continue;
        }
        EXPECT_EQ(c.shape.flaw, Flaw::kNone) << c.name;
        // A second round over the same model, with times changed after its Check, computes them.
        for (int round = 0; round < 2; ++round) {
            model->Check();
            if (round == 1) {
                for (EdgeSpec& spec : network.edges) {
                    // Adds 0 to 6 by key: key 9 gains 2, key 14 nothing. Spec and model are
                    // changed together, or the reference would work on other times than the
                    // engine. A link of no time can become a real task here, so start shifts have
                    // to be found anew.
                    spec.duration += spec.key % 7;
                    model->GetTime()->FindEdge(spec.key)->SetDuration(spec.duration);
                }
            }
            model->Compute();
            ExpectTheDefinitions(network, *model, c.name);
        }
    }
}

// The shapes that strain the passes, each of 100,000 tasks or links, with requirements added in an
// order of their own: one long chain, a run of zero-time links behind a delivery, and parallel
// tasks between two nodes.
TEST(ZyrAnalysisTimeReferenceTest, TheStrainingShapesMatchTheDefinitions)
{
    constexpr int kSize = 100'000;
    constexpr int kStart = 1;
    constexpr int kEnd = 2;
    enum class Strain
    {
        kChain,
        kZeroLinks,
        kParallel,
    };
    const std::pair<const char*, Strain> cases[] = {
        {"one long chain", Strain::kChain},
        {"a run of zero-time links", Strain::kZeroLinks},
        {"parallel tasks between two nodes", Strain::kParallel},
    };
    std::mt19937 random(29);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (const auto& [name, strain] : cases) {
        Network network;
        network.startNode = kStart;
        network.endNode = kEnd;
        network.keys = {kStart, kEnd};
        for (int resource = 0; resource < kResources; ++resource)
            network.stocks.push_back(double(pick(0, 30)));
        const auto addTask = [&](int from, int to, int kind) {
            EdgeSpec spec{.key = int(network.edges.size()) + 1, .from = from, .to = to};
            spec.duration = pick(0, 100);
            spec.delay = pick(-3, 10);
            spec.reserve = pick(-2, 5);
            spec.kind = kind;
            spec.fixedStart = pick(0, 49) == 0 ? pick(0, 500) : -1;
            spec.state = pick(0, 2);
            network.edges.push_back(spec);
            network.requirements.push_back(
                {spec.key, pick(1, kResources), pick(0, 1), pick(0, 1) == 0 ? 1 : -1, double(pick(1, 6))});
        };
        const auto addNode = [&] {
            network.keys.push_back(network.keys.back() + 1);
            return network.keys.back();
        };
        switch (strain) {
        case Strain::kChain: {
            int from = kStart;
            for (int task = 0; task < kSize; ++task) {
                const int to = task + 1 == kSize ? kEnd : addNode();
                addTask(from, to, pick(0, 19) == 0 ? int(CZyrAnalysisEdge::kKindDelivery) : 0);
                from = to;
            }
            break;
        }
        case Strain::kZeroLinks: {
            const int delivery = addNode();
            addTask(kStart, delivery, CZyrAnalysisEdge::kKindTask);
            // The shift of this node depends on the task behind the run, whose start has to be
            // carried back through all 100,000 links.
            addTask(delivery, kEnd, CZyrAnalysisEdge::kKindDelivery);
            int from = delivery;
            for (int link = 0; link < kSize; ++link) {
                const int to = addNode();
                network.edges.push_back({.key = int(network.edges.size()) + 1, .from = from, .to = to, .kind = 3});
                from = to;
            }
            addTask(from, kEnd, CZyrAnalysisEdge::kKindTask);
            break;
        }
        case Strain::kParallel:
            for (int task = 0; task < kSize; ++task)
                addTask(kStart, kEnd, CZyrAnalysisEdge::kKindTask);
            break;
        }
        std::shuffle(network.requirements.begin(), network.requirements.end(), random);
        auto model = Build(network);
        // The shapes have one start, one end and no cycle by construction, so Check must pass.
        // ReferenceRefusal would scan all edges for each node it peels, about 10,000,000,000 steps
        // for the chain.
        model->Check();
        model->Compute();
        ExpectTheDefinitions(network, *model, name);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
