#pragma once

#include "measures/network/ZyrAnalysisEdge.h"
#include "measures/network/ZyrAnalysisEvents.h"
#include "measures/network/ZyrAnalysisNode.h"
#include "measures/network/ZyrBlockRuns.h"
#include "measures/network/ZyrKeyIndex.h"
#include "measures/network/ZyrWorkArena.h"
#include "measures/network/ZyrWorkTable.h"

#include <deque>
#include <memory>
#include <new>
#include <span>
#include <vector>

class CZyrAnalysis;
class CZyrAnalysisEdgeNeed;
class CZyrAnalysisPrj;
class CZyrAnalysisResource;
struct CZyrAnalysisTaskCounts;

// The network of a model: nodes, edges and resources, kept in the order they were added so that
// every walk over them is repeatable, and found by key through key indexes.
class CZyrAnalysisTime
{
public:
    explicit CZyrAnalysisTime(CZyrAnalysis* model);
    virtual ~CZyrAnalysisTime();

    // Node times, start shifts, project states and the course of every resource of a checked network.
    virtual void Compute();
    // Finds the start and end node, orders the nodes so that each follows all its predecessors and
    // lays the network out in that order for Compute.
    virtual void Check();

    CZyrAnalysisEdge* AddEdge(int key, int fromNodeKey, int toNodeKey, CZyrAnalysisPrj* prj);
    // Makes a requirement of the kind in the block store, appends it to the edge and counts it, so
    // that Compute knows how many events to make room for.
    template <typename Need> Need* AddNeed(CZyrAnalysisEdge* edge, CZyrAnalysisResource* resource)
    {
        auto* need = new (m_blockRuns.Allocate(sizeof(Need), alignof(Need))) Need(resource, edge);
        edge->AddNeed(CZyrAnalysisEdgeNeed::Owner(need));
        AddNeedValues(edge, need);
        return need;
    }
    // The resource of the key, created with initial state 0 when it is new.
    CZyrAnalysisResource* AddResource(int key);

    CZyrAnalysisNode* FindNode(int key) const { return m_nodeIndex.Find(key); }
    CZyrAnalysisEdge* FindEdge(int key) const { return m_edgeIndex.Find(key); }
    CZyrAnalysisResource* FindResource(int key) const { return m_resourceIndex.Find(key); }
    using Nodes = std::deque<CZyrAnalysisNode, CZyrBlockRuns::For<CZyrAnalysisNode>>;
    using Edges = std::deque<CZyrAnalysisEdge, CZyrBlockRuns::For<CZyrAnalysisEdge>>;
    const Nodes& GetNodes() const { return m_nodes; }
    const Edges& GetEdges() const { return m_edges; }
    const std::vector<std::unique_ptr<CZyrAnalysisResource>>& GetResources() const { return m_resources; }

    CZyrAnalysisNode* GetStartNode() const { return m_startNode; }
    // The nodes in the order Check found.
    std::vector<const CZyrAnalysisNode*> GetOrderedNodes() const;
    const CZyrAnalysisEvents& GetEvents() const { return m_events; }

private:
    enum class Terminal
    {
        kStart,
        kEnd
    };

    // The nodes with edges on one side alone: the last one found and how many there are.
    struct Candidates
    {
        CZyrAnalysisNode* node = nullptr;
        int count = 0;
        void Add(CZyrAnalysisNode* candidate)
        {
            node = candidate;
            ++count;
        }
    };

    CZyrAnalysisNode* FindOrAddNode(int key);
    // Gives a requirement just appended to the edge its values, chained behind the edge's others,
    // and counts it, so that Compute knows how many events to make room for.
    void AddNeedValues(CZyrAnalysisEdge* edge, CZyrAnalysisEdgeNeed* need);
    // Counts a node, an edge or a requirement added; every so many the working arrays and tables
    // are prepared for the network as it stands, so that the first computation touches no new
    // memory and each huge page is faulted in once, while the network grows into it.
    void Grown()
    {
        if (++m_added % kPrepareEvery == 0)
            PrepareWork();
    }
    static constexpr size_t kPrepareEvery = size_t(1) << 14;
    void PrepareWork();
    // The only candidate, checked against the main project's node.
    CZyrAnalysisNode* CheckTerminal(Terminal terminal, const Candidates& candidates) const;
    // Orders the nodes behind the start node, each after all its predecessors; waiting holds each
    // node's count of incoming edges, firstOut and outTo the outgoing edges by the nodes' indexes.
    void OrderNodes(const CZyrAnalysisNode* end, quint32* waiting, std::span<const quint32> firstOut,
                    std::span<const quint32> outTo);
    // Lays the network out for the passes by the nodes' places in the order found.
    void LayOutInOrder(std::span<const quint32> firstOutOfNode);
    // An edge's times as the passes read them, gathered side by side in the order of the layout:
    // sixteen bytes, the two marks in the low bits of the total time, so that the three sweeps
    // over them read a third less. Without initial values, so that an array of them is not
    // cleared before it is gathered.
    struct EdgeTimes
    {
        static constexpr qint64 kFixed = 2;
        static constexpr qint64 kDelivery = 1;
        static constexpr qint64 kMarks = 4;

        // The total time times kMarks, plus the marks.
        qint64 totalAndMarks;
        // The fixed start, or the delay after the from node's time.
        qint32 offset;
        qint32 duration;

        // The sum of three 32-bit times needs 34 bits: the marks fit beside it.
        qint64 Total() const { return totalAndMarks >> 2; }
        bool IsFixed() const { return (totalAndMarks & kFixed) != 0; }
        bool IsDelivery() const { return (totalAndMarks & kDelivery) != 0; }
        qint64 StartAfter(qint64 fromEarliest) const { return IsFixed() ? offset : fromEarliest + offset; }
        // A fixed start stands for the from node's time and the delay, unbounded by either.
        qint64 ArrivalAfter(qint64 fromEarliest) const { return (IsFixed() ? qint64(offset) : fromEarliest) + Total(); }
        // Whether the start, the finish and the arrival fit the plan's range.
        bool Fit(qint64 fromEarliest) const;
    };
    static EdgeTimes TimesOf(const CZyrAnalysisEdgeValues& edge)
    {
        const bool fixed = edge.fixedStart != CZyrAnalysisEdgeValues::kNoFixedStart;
        const bool delivery = edge.kind == CZyrAnalysisEdge::kKindDelivery;
        const qint64 total = qint64(edge.delay) + edge.duration + edge.reserve;
        return {.totalAndMarks =
                    total * EdgeTimes::kMarks + (fixed ? EdgeTimes::kFixed : 0) + (delivery ? EdgeTimes::kDelivery : 0),
                .offset = fixed ? edge.fixedStart : edge.delay,
                .duration = edge.duration};
    }
    // An edge's start and finish as the forward pass finds them.
    struct Span
    {
        qint32 start;
        qint32 finish;
    };
    // The earliest time of every node, by its index, taken from the working arrays; spans gets
    // each edge's start and finish, in the order of the layout, and bounds the earliest and the
    // latest of them all.
    const qint32* ForwardPass(const EdgeTimes* times, Span* spans, Span& bounds);
    // The order a refusal names an edge by: as Check found it before the passes took a node's
    // successors first added first (the latest ready node first, a node's successors last added
    // first), so that a network with several edges beyond the plan's range names the same one.
    std::vector<const CZyrAnalysisNode*> RefusalOrder() const;
    // Each node's place in the order found, by its index.
    std::vector<quint32> PlacesOfNodes() const;
    // The first edge whose times leave the plan's range, in the refusals' order of the nodes and
    // each node's incoming edges; earliest by the nodes' places.
    const CZyrAnalysisEdge* FindFirstOutOfRange(const qint32* earliest) const;
    // The first edge whose latest start leaves the range, from the end back in the refusals' order
    // and each node's outgoing edges; latest by the nodes' places.
    const CZyrAnalysisEdge* FindFirstLatestOutOfRange(const qint32* latest) const;
    // Puts the earliest and latest times and the start shifts into the table of node times.
    void BackwardPass(const EdgeTimes* times, const qint32* earliest);
    // The place of an event in the course as one number (time, kind and the index of its
    // requirement): eight bytes, so that the sort moves as little as it can.
    struct Moment
    {
        quint64 order;
    };
    // The signed quantity of every requirement, by its place in the table of their values, and the
    // moments to be sorted, in the working arrays, room for the moments of every requirement.
    struct Moments
    {
        CZyrAnalysisEvents::Quantities quantities;
        Moment* moments = nullptr;
        size_t count = 0;
    };
    // One walk over the values of the edges and their requirements, in the order of adding, so
    // that what was set after Check counts: gathers the edges' times in the order of the layout,
    // counts every task in its project's counts (by the project's index, so that the walk reads
    // no project) and takes every requirement's quantity and its moments, in the order of the
    // edges, so that a sort that keeps that order leaves ties in it. A moment holds its edge's place
    // until the forward pass gives it its time, and names its requirement by its place in the table
    // of their values, which the course reads again.
    const EdgeTimes* WalkEdges(Moments& moments, CZyrAnalysisTaskCounts* taskCounts);
    // How the moments are sorted: by time and kind above the lowest the edges' times allow, a digit
    // a sweep, with each sweep's count of moments of every digit value after that value's place.
    struct Digits
    {
        quint64 low = 0;
        int bits = 0;
        int sweeps = 0;
        size_t values = 0;
        std::vector<size_t> places;

        Digits() = default;
        explicit Digits(const Span& bounds);
        size_t Of(quint64 key, int sweep) const { return ((key - low) >> (sweep * bits)) & (values - 1); }
        size_t* Places(int sweep) { return places.data() + size_t(sweep) * (values + 1); }
    };
    // Gives every moment its time, the start or the finish of its edge, and counts its digits.
    static void TimeMoments(Moments& moments, const Span* spans, Digits& digits);
    // Passes the task counts up the project tree, gives each project its own and derives the
    // projects' states.
    void ComputeProjectStates(CZyrAnalysisTaskCounts* taskCounts);
    // Orders the moments as the course takes them; the order may end in working arrays of its own.
    void SortMoments(Moments& moments, Digits& digits);
    // A resource's values while the course is applied, side by side by resource number, so that
    // an event reads and writes one small record instead of the resource object behind a pointer.
    struct RunningValues
    {
        // The moment of a resource that no event has opened since its extremes were taken.
        static constexpr quint64 kNoMoment = ~quint64(0);

        double state;
        double need;
        double needTime;
        qint64 needChangeTime;
        double minState;
        double maxNeed;
        double minBalance;
        double maxBalance;
        // The time and kind of the events applied since the extremes were last taken.
        quint64 moment;

        // Folds the values after the last moment into the extremes where fold holds.
        void TakeExtremes(bool fold);
    };
    // Creates the events in the order of the course and applies each to its resource; the
    // quantities move into the events' table, and the table they replace into the moments.
    void ComputeResources(Moments& moments);

    CZyrAnalysis* m_model;
    // Where Check and Compute take their working arrays, round after round; this range, the
    // layout's and the tables of the results are faulted in while the network is built (Grown).
    CZyrWorkArena m_work;
    CZyrAnalysisNode* m_startNode = nullptr;
    // The network as Check lays it out for the passes: the nodes' indexes in the order Check found
    // (the node at place p is m_nodes[m_order[p]]), the outgoing edges of the node at place p in
    // the slots from m_firstOut[p] to m_firstOut[p + 1], with the place of each one's to node in
    // m_outTo, so that each pass sweeps its arrays in sequence, whatever order the nodes were added
    // in; m_placeOfEdge gives each edge's slot, by its index in m_edges. They lie on
    // huge pages of their own range, which each Check takes again: the first touch of small pages
    // cost a large network's Check a fifth of its time.
    CZyrWorkArena m_layoutWork;
    std::span<const quint32> m_order;
    std::span<const quint32> m_firstOut;
    std::span<const quint32> m_outTo;
    std::span<const quint32> m_placeOfEdge;
    CZyrAnalysisEvents m_events;
    // The events' table of quantities before the last, kept for the next round to fill.
    CZyrAnalysisEvents::Quantities m_spareQuantities;
    // The values of the edges and of the requirements, in the order of adding; grown in place, so
    // that each keeps the address its edge or requirement holds.
    CZyrWorkTable<CZyrAnalysisEdgeValues> m_edgeValues;
    CZyrWorkTable<CZyrAnalysisNeedValues> m_needValues;
    // Each requirement and the index of its resource, by the requirement's place in m_needValues:
    // the events name the requirement, the course reads the resource beside the quantities.
    CZyrWorkTable<CZyrAnalysisEdgeNeed*> m_needs;
    CZyrWorkTable<quint32> m_needResources;
    // Nodes and edges lie in blocks in the order of adding, so that they keep their addresses; the
    // node blocks and the requirements lie in runs of their own, which go after them.
    CZyrBlockRuns m_blockRuns;
    Nodes m_nodes{Nodes::allocator_type(&m_blockRuns)};
    // The times of the nodes, in the order of adding, from the last computation; each node reads
    // its own, and one added since reads none.
    CZyrAnalysisNodeTimesTable m_nodeTimes;
    // The edge blocks in runs apart from the nodes', so that the walk over the edges reads one
    // stream of memory instead of every other block with lines shared at the seams.
    CZyrBlockRuns m_edgeRuns;
    Edges m_edges{Edges::allocator_type(&m_edgeRuns)};
    // The indexes of each edge's from and to node, in the order of adding, for Check to read
    // without visiting the nodes and edges themselves; grown in place, so that no copy is made and
    // no memory touched twice while the network is built.
    struct Ends
    {
        quint32 from;
        quint32 to;
    };
    CZyrWorkTable<Ends> m_edgeEnds;
    // Each node's count of incoming and outgoing edges, by its index, kept as the edges are added,
    // so that Check counts no edge's ends again.
    struct EndCounts
    {
        quint32 incoming;
        quint32 outgoing;
    };
    CZyrWorkTable<EndCounts> m_endCounts;
    std::vector<std::unique_ptr<CZyrAnalysisResource>> m_resources;
    size_t m_needCount = 0;
    // Two for a requirement that holds a quantity, one for a one-shot change.
    size_t m_eventCount = 0;
    size_t m_added = 0;
    CZyrKeyIndex<CZyrAnalysisNode> m_nodeIndex;
    CZyrKeyIndex<CZyrAnalysisEdge> m_edgeIndex;
    CZyrKeyIndex<CZyrAnalysisResource> m_resourceIndex;
};

// The critical-path network that every computing command uses.
class CZyrATCpm final : public CZyrAnalysisTime
{
public:
    using CZyrAnalysisTime::CZyrAnalysisTime;
};
