#pragma once

#include "measures/network/ZyrAnalysisEdge.h"
#include "measures/network/ZyrAnalysisEvents.h"
#include "measures/network/ZyrAnalysisNode.h"

#include <QHash>
#include <deque>
#include <memory>
#include <vector>

class CZyrAnalysis;
class CZyrAnalysisEdgeNeed;
class CZyrAnalysisPrj;
class CZyrAnalysisResource;

// The network of a model: nodes, edges and resources, kept in the order they were added so that
// every walk over them is repeatable, and found by key through hash maps.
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
    // Appends the requirement to the edge and counts it, so that Compute knows how many events to make room for.
    void AddNeed(CZyrAnalysisEdge* edge, std::unique_ptr<CZyrAnalysisEdgeNeed> need);
    // The resource of the key, created with initial state 0 when it is new.
    CZyrAnalysisResource* AddResource(int key);

    CZyrAnalysisNode* FindNode(int key) const { return m_nodeMap.value(key); }
    CZyrAnalysisEdge* FindEdge(int key) const { return m_edgeMap.value(key); }
    CZyrAnalysisResource* FindResource(int key) const { return m_resourceMap.value(key); }
    const std::deque<CZyrAnalysisNode>& GetNodes() const { return m_nodes; }
    const std::deque<CZyrAnalysisEdge>& GetEdges() const { return m_edges; }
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
    // The only candidate, checked against the main project's node.
    CZyrAnalysisNode* CheckTerminal(Terminal terminal, const Candidates& candidates) const;
    // Orders the nodes behind the start node; waiting holds each node's count of incoming edges,
    // the targets of its outgoing edges lie from firstOut[index] to firstOut[index + 1].
    // Returns the indexes of the nodes in their order.
    std::vector<quint32> OrderNodes(const CZyrAnalysisNode* end, std::vector<quint32>& waiting,
                                    const std::vector<quint32>& firstOut, const std::vector<quint32>& targets);
    // Lays the outgoing edges out in the order of the nodes, each node's in the order of adding.
    void LayOutEdges(const std::vector<quint32>& order, const std::vector<quint32>& firstOut,
                     const std::vector<quint32>& targets, const std::vector<quint32>& edgeIndexes);
    // An edge's times as the passes read them, gathered side by side in the order of the layout.
    // Without initial values, so that an array of them is not cleared before it is gathered.
    struct EdgeTimes
    {
        qint64 total;
        // The fixed start, or the delay after the from node's time.
        qint32 offset;
        qint32 duration;
        bool fixed;
        bool delivery;

        qint64 StartAfter(qint64 fromEarliest) const { return fixed ? offset : fromEarliest + offset; }
        // A fixed start stands for the from node's time and the delay, unbounded by either.
        qint64 ArrivalAfter(qint64 fromEarliest) const { return (fixed ? qint64(offset) : fromEarliest) + total; }
        // Whether the start, the finish and the arrival fit the plan's range.
        bool Fit(qint64 fromEarliest) const;
    };
    static EdgeTimes TimesOf(const CZyrAnalysisEdge& edge)
    {
        const bool fixed = edge.HasFixedStart();
        return {.total = edge.GetTotalTime(),
                .offset = fixed ? edge.GetFixedStart() : edge.GetDelay(),
                .duration = edge.GetDuration(),
                .fixed = fixed,
                .delivery = edge.GetKind() == CZyrAnalysisEdge::kKindDelivery};
    }
    // The times of the edges that Check laid out, read from the edges in the order of adding, so
    // that what was set after Check counts.
    std::unique_ptr<EdgeTimes[]> GatherTimes() const;
    // The earliest time of every node, in the order of the nodes; starts gets each edge's start,
    // in the order of the layout.
    std::vector<qint32> ForwardPass(const EdgeTimes* times, qint32* starts) const;
    // The first edge whose times leave the plan's range, in the order of the nodes and each
    // node's incoming edges.
    const CZyrAnalysisEdge* FindFirstOutOfRange(const std::vector<qint32>& earliest) const;
    // Puts the earliest and latest times and the start shifts into the nodes.
    void BackwardPass(const EdgeTimes* times, const std::vector<qint32>& earliest);
    // The place of an event in the course as one number (time, kind and the index of its
    // requirement), with the quantity it applies, so that the course reads the events in order
    // instead of fetching each one's requirement out of order.
    struct Moment
    {
        quint64 order;
        double signedQuantity;
    };
    // The moments to be sorted and the index of each requirement's resource, by requirement.
    struct Moments
    {
        std::vector<Moment> moments;
        std::vector<quint32> resources;
    };
    // Counts every task in its project and collects the requirements into the events' table and
    // their moments, in the order of adding. The edges' starts come from the forward pass, so
    // that no node is read.
    Moments WalkEdges(const qint32* starts);
    // Passes the task counts up the project tree and derives the projects' states.
    void ComputeProjectStates();
    // Orders the moments as the course takes them.
    static void SortMoments(std::vector<Moment>& moments);
    // Creates the events in the order of the course and applies each to its resource.
    void ComputeResources(const Moments& moments);
    // Folds the resource's values after its last moment into its extremes.
    static void TakeExtremes(CZyrAnalysisResource& resource);

    CZyrAnalysis* m_model;
    CZyrAnalysisNode* m_startNode = nullptr;
    // The network as Check lays it out for the passes: the nodes numbered in their order (each
    // one's number in m_placeOfNode, by its index in m_nodes), the outgoing edges of node n in the
    // places from m_firstOut[n] to m_firstOut[n + 1], with the number of each one's to node in
    // m_outTo, so that each pass sweeps arrays; m_placeOfEdge gives each edge's place, by its
    // index in m_edges.
    std::vector<quint32> m_placeOfNode;
    std::vector<quint32> m_firstOut;
    std::vector<quint32> m_outTo;
    std::vector<quint32> m_placeOfEdge;
    CZyrAnalysisEvents m_events;
    // Nodes and edges lie in blocks in the order of adding, so that they keep their addresses.
    std::deque<CZyrAnalysisNode> m_nodes;
    // The times of the nodes, in the order of adding; each node reads its own.
    std::vector<CZyrAnalysisNodeTimes> m_nodeTimes;
    std::deque<CZyrAnalysisEdge> m_edges;
    // The indexes of each edge's from and to node, in the order of adding, for Check to read
    // without visiting the nodes and edges themselves.
    struct Ends
    {
        quint32 from;
        quint32 to;
    };
    std::vector<Ends> m_edgeEnds;
    std::vector<std::unique_ptr<CZyrAnalysisResource>> m_resources;
    size_t m_needCount = 0;
    QHash<int, CZyrAnalysisNode*> m_nodeMap;
    QHash<int, CZyrAnalysisEdge*> m_edgeMap;
    QHash<int, CZyrAnalysisResource*> m_resourceMap;
};

// The critical-path network that every computing command uses.
class CZyrATCpm final : public CZyrAnalysisTime
{
public:
    using CZyrAnalysisTime::CZyrAnalysisTime;
};
