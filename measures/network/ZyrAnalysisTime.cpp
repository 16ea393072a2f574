#include "measures/network/ZyrAnalysisTime.h"

#include "measures/network/ZyrAnalysis.h"
#include "measures/network/ZyrAnalysisEdge.h"
#include "measures/network/ZyrAnalysisEdgeNeed.h"
#include "measures/network/ZyrAnalysisException.h"
#include "measures/network/ZyrAnalysisNode.h"
#include "measures/network/ZyrAnalysisPrj.h"
#include "measures/network/ZyrAnalysisPrjStru.h"
#include "measures/network/ZyrAnalysisResource.h"

#include <QStringList>
#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <span>

namespace {

// The plan tables hold times in 32 bits: a sum beyond them is refused instead of wrapping.
bool FitsPlan(qint64 time)
{
    return time >= std::numeric_limits<qint32>::min() && time <= std::numeric_limits<qint32>::max();
}

[[noreturn]] void RefuseTime(const CZyrAnalysisEdge* edge)
{
    throw CZyrAnalysisException(CZyrAnalysisException::kTimeOutOfRange,
                                QStringLiteral("Vypočtený čas hrany %1 přesahuje rozsah plánu.").arg(edge->GetKey()));
}

// Time above the event's code, whose top bit is the kind, so that the numbers sort as the events
// must; sorting reads only time and kind.
constexpr int kIndexBits = CZyrAnalysisEvents::kKindBit;

quint64 EventOrder(qint64 time, quint32 code)
{
    return (quint64(time - std::numeric_limits<qint32>::min()) << 32) | code;
}

quint32 EventCode(int kind, quint32 index)
{
    return (quint32(kind) << kIndexBits) | index;
}

CZyrAnalysisPrj* ParentOf(const CZyrAnalysisPrj* prj)
{
    return prj->GetStru() ? prj->GetStru()->GetParent() : nullptr;
}

} // namespace

CZyrAnalysisTime::CZyrAnalysisTime(CZyrAnalysis* model) : m_model(model)
{
    m_events.m_needs = &m_needs;
}

CZyrAnalysisTime::~CZyrAnalysisTime() = default;

CZyrAnalysisEdge* CZyrAnalysisTime::AddEdge(int key, int fromNodeKey, int toNodeKey, CZyrAnalysisPrj* prj)
{
    if (m_edgeIndex.Find(key))
        throw CZyrAnalysisException(CZyrAnalysisException::kEdgeTwice,
                                    QStringLiteral("Hrana %1 je vložena více než jednou.").arg(key));
    CZyrAnalysisNode* from = FindOrAddNode(fromNodeKey);
    CZyrAnalysisNode* to = FindOrAddNode(toNodeKey);
    CZyrAnalysisEdgeValues values;
    values.prj = prj->GetIndex();
    m_edgeValues.Append(values);
    CZyrAnalysisEdge* edge = &m_edges.emplace_back(key, from, to, prj, &m_edgeValues[m_edgeValues.Size() - 1]);
    m_edgeIndex.Insert(key, edge);
    m_edgeEnds.Append({quint32(from->m_index), quint32(to->m_index)});
    ++m_endCounts[size_t(from->m_index)].outgoing;
    ++m_endCounts[size_t(to->m_index)].incoming;
    (from->m_lastOut ? from->m_lastOut->m_nextOut : from->m_firstOut) = edge;
    from->m_lastOut = edge;
    ++from->m_outCount;
    (to->m_lastIn ? to->m_lastIn->m_nextIn : to->m_firstIn) = edge;
    to->m_lastIn = edge;
    ++to->m_inCount;
    Grown();
    return edge;
}

CZyrAnalysisNode* CZyrAnalysisTime::FindOrAddNode(int key)
{
    CZyrAnalysisNode* node = m_nodeIndex.Find(key);
    if (!node) {
        node = &m_nodes.emplace_back(key, int(m_nodes.size()), &m_nodeTimes);
        m_endCounts.Append({});
        m_nodeIndex.Insert(key, node);
        Grown();
    }
    return node;
}

void CZyrAnalysisTime::AddNeedValues(CZyrAnalysisEdge* edge, CZyrAnalysisEdgeNeed* need)
{
    const auto index = quint32(m_needValues.Size());
    m_needValues.Append({.quantity = 0,
                         .next = CZyrAnalysisEdgeValues::kNoNeed,
                         .negative = need->GetSign() < 0,
                         .oneShot = need->IsOneShot()});
    need->m_values = &m_needValues[index];
    m_needs.Append(need);
    m_needResources.Append(need->GetResource()->m_index);
    // A task has a few requirements at most: finding the last one costs less than keeping it.
    quint32* last = &edge->m_values->firstNeed;
    while (*last != CZyrAnalysisEdgeValues::kNoNeed)
        last = &m_needValues[*last].next;
    *last = index;
    ++m_needCount;
    m_eventCount += need->IsOneShot() ? 1 : 2;
    Grown();
}

void CZyrAnalysisTime::PrepareWork()
{
    // The peaks that Check and Compute reach in each range, from the arrays they take there, each
    // with room for its alignment, for the network as it stands and as many more of each kind as
    // come before the next preparing, so that the last ones added are prepared for too.
    const auto bytes = [](size_t count, size_t size) { return count * size + 64 + CZyrWorkArena::kGap; };
    const size_t nodes = m_nodes.size() + kPrepareEvery;
    const size_t edges = m_edgeEnds.Size() + kPrepareEvery;
    const size_t needs = m_needCount + kPrepareEvery;
    const size_t events = m_eventCount + 2 * kPrepareEvery;
    const size_t check =
        bytes(nodes + 1, sizeof(quint32)) + bytes(edges, sizeof(quint32)) + bytes(nodes, sizeof(quint32)) * 3;
    const size_t passes = bytes(edges, sizeof(Span)) + bytes(edges, sizeof(EdgeTimes)) +
                          bytes(nodes, sizeof(qint32)) * 3 + bytes(nodes, sizeof(bool));
    const size_t course = bytes(events, sizeof(Moment)) + bytes(m_resources.size(), sizeof(RunningValues));
    const size_t compute = bytes(m_model->GetPrjs().size() + kPrepareEvery, sizeof(CZyrAnalysisTaskCounts)) +
                           bytes(events, sizeof(Moment)) + std::max(passes, course);
    m_work.Prepare(std::max(check, compute));
    m_layoutWork.Prepare(bytes(nodes + 2, sizeof(quint32)) + bytes(edges, sizeof(quint32)) * 2 +
                         bytes(nodes, sizeof(quint32)));
    m_nodeTimes.Prepare(nodes);
    m_events.m_records.Prepare(events);
    m_events.m_quantities.Prepare(needs);
    m_spareQuantities.Prepare(needs);
}

CZyrAnalysisResource* CZyrAnalysisTime::AddResource(int key)
{
    CZyrAnalysisResource* resource = m_resourceIndex.Find(key);
    if (!resource) {
        m_resources.push_back(std::make_unique<CZyrAnalysisResource>(key, quint32(m_resources.size())));
        resource = m_resources.back().get();
        m_resourceIndex.Insert(key, resource);
    }
    return resource;
}

std::vector<const CZyrAnalysisNode*> CZyrAnalysisTime::GetOrderedNodes() const
{
    std::vector<const CZyrAnalysisNode*> ordered;
    ordered.reserve(m_order.size());
    for (const quint32 node : m_order)
        ordered.push_back(&m_nodes[node]);
    return ordered;
}

void CZyrAnalysisTime::Check()
{
    // Each node's count of predecessors, which it waits for, and of successors, as the edges were
    // added: one walk over the counts finds the candidates for both terminals and sums the
    // successors into each node's first slot. The refusals of the start node still come before
    // those of the end node.
    m_order = {};
    m_startNode = nullptr;
    const CZyrWorkArena::Scope scope(m_work);
    const size_t nodeCount = m_nodes.size();
    const size_t edgeCount = m_edgeEnds.Size();
    quint32* const waiting = m_work.Take<quint32>(nodeCount);
    m_layoutWork.Clear();
    // Node n's first slot lies at n + 1 until its slots are filled, and then the next node's first
    // slot does, so that no copy moves them back.
    quint32* const firstOut = m_work.Take<quint32>(nodeCount + 1);
    firstOut[0] = 0;
    Candidates starts;
    Candidates ends;
    quint32 summed = 0;
    const EndCounts* const counts = m_endCounts.Data();
    for (size_t node = 0; node < nodeCount; ++node) {
        waiting[node] = counts[node].incoming;
        const bool hasIncoming = counts[node].incoming > 0;
        const quint32 outgoing = counts[node].outgoing;
        if (!hasIncoming && outgoing > 0)
            starts.Add(&m_nodes[node]);
        if (outgoing == 0 && hasIncoming)
            ends.Add(&m_nodes[node]);
        firstOut[node + 1] = summed;
        summed += outgoing;
    }
    m_startNode = CheckTerminal(Terminal::kStart, starts);
    CZyrAnalysisNode* end = CheckTerminal(Terminal::kEnd, ends);

    // The outgoing edges of each node side by side, by the node's index, for the ordering; filling
    // moves each node's start at n + 1 on to the next node's.
    quint32* const outTo = m_work.Take<quint32>(edgeCount);
    for (const Ends& edge : m_edgeEnds)
        outTo[firstOut[edge.from + 1]++] = edge.to;
    OrderNodes(end, waiting, std::span<const quint32>(firstOut, nodeCount + 1),
               std::span<const quint32>(outTo, edgeCount));
    LayOutInOrder(std::span<const quint32>(firstOut, nodeCount + 1));
}

void CZyrAnalysisTime::LayOutInOrder(std::span<const quint32> firstOutOfNode)
{
    // The same layout again by the nodes' places in the order: place p's first slot at p + 1 until
    // its slots are filled, each node's edges in the order of adding, as they were by its index.
    const size_t nodeCount = m_order.size();
    const size_t edgeCount = m_edgeEnds.Size();
    quint32* const placeOfNode = m_work.Take<quint32>(nodeCount);
    quint32* const firstOut = m_layoutWork.Take<quint32>(nodeCount + 1);
    quint32 summed = 0;
    firstOut[0] = 0;
    for (quint32 place = 0; place < quint32(nodeCount); ++place) {
        const quint32 node = m_order[place];
        placeOfNode[node] = place;
        firstOut[place + 1] = summed;
        summed += firstOutOfNode[node + 1] - firstOutOfNode[node];
    }
    quint32* const outTo = m_layoutWork.Take<quint32>(edgeCount);
    quint32* const placeOfEdge = m_layoutWork.Take<quint32>(edgeCount);
    for (quint32 edge = 0; edge < quint32(edgeCount); ++edge) {
        const Ends& ends = m_edgeEnds[edge];
        const quint32 slot = firstOut[placeOfNode[ends.from] + 1]++;
        outTo[slot] = placeOfNode[ends.to];
        placeOfEdge[edge] = slot;
    }
    m_firstOut = {firstOut, nodeCount + 1};
    m_outTo = {outTo, edgeCount};
    m_placeOfEdge = {placeOfEdge, edgeCount};
}

CZyrAnalysisNode* CZyrAnalysisTime::CheckTerminal(Terminal terminal, const Candidates& candidates) const
{
    struct Refusals
    {
        CZyrAnalysisException::Code none;
        const char* noneText;
        CZyrAnalysisException::Code many;
        const char* manyText;
        CZyrAnalysisException::Code differs;
        const char* differsText;
    };
    static const Refusals start = {
        CZyrAnalysisException::kNoStartNode,
        "Nebyl nalezen počáteční uzel.",
        CZyrAnalysisException::kManyStartNodes,
        "Byl nalezen více než jeden počáteční uzel.",
        CZyrAnalysisException::kStartNodeDiffers,
        "Nalezený počáteční uzel podle hran neodpovídá počátečnímu uzlu projektu u projektu %1."};
    static const Refusals end = {CZyrAnalysisException::kNoEndNode,
                                 "Nebyl nalezen koncový uzel.",
                                 CZyrAnalysisException::kManyEndNodes,
                                 "Byl nalezen více než jeden koncový uzel.",
                                 CZyrAnalysisException::kEndNodeDiffers,
                                 "Nalezený koncový uzel podle hran neodpovídá koncovému uzlu projektu u projektu %1."};
    const bool isStart = terminal == Terminal::kStart;
    const Refusals& refusals = isStart ? start : end;
    if (candidates.count == 0)
        throw CZyrAnalysisException(refusals.none, QString::fromUtf8(refusals.noneText));
    if (candidates.count > 1)
        throw CZyrAnalysisException(refusals.many, QString::fromUtf8(refusals.manyText));
    const CZyrAnalysisPrj* main = m_model->GetMainPrj();
    if (main && (isStart ? main->GetStartNodeKey() : main->GetEndNodeKey()) != candidates.node->GetKey())
        throw CZyrAnalysisException(refusals.differs, QString::fromUtf8(refusals.differsText).arg(main->GetKey()));
    return candidates.node;
}

void CZyrAnalysisTime::OrderNodes(const CZyrAnalysisNode* end, quint32* waiting, std::span<const quint32> firstOut,
                                  std::span<const quint32> outTo)
{
    // A node is placed once the last of its predecessors is: one pass over the edges. The end node
    // is placed from the start and stays last. The latest ready node goes first, so that a chain
    // is ordered in one run and lies in neighbouring places, and of the successors a node makes
    // ready the first added goes first, so that a network added procedure by procedure is ordered
    // nearly as it was added and the passes that follow the order read the values of its edges,
    // kept in the order of adding, nearly in sequence (a refusal still names its edge in the
    // order found before, RefusalOrder).
    // Every node but the end is ready once at most, so neither list outgrows the nodes.
    // The order mostly follows the slots, so the counts that the slots a little further on
    // lower are asked for ahead.
    constexpr quint32 kSlotsAhead = 32;
    const size_t nodeCount = m_nodes.size();
    const auto endIndex = quint32(end->m_index);
    quint32* const order = m_layoutWork.Take<quint32>(nodeCount);
    quint32* const ready = m_work.Take<quint32>(nodeCount);
    size_t placed = 0;
    size_t readyCount = 0;
    ready[readyCount++] = quint32(m_startNode->m_index);
    while (readyCount > 0) {
        const quint32 node = ready[--readyCount];
        order[placed++] = node;
        for (quint32 slot = firstOut[node + 1]; slot-- > firstOut[node];) {
            if (slot + kSlotsAhead < outTo.size())
                __builtin_prefetch(&waiting[outTo[slot + kSlotsAhead]], 1);
            const quint32 to = outTo[slot];
            if (--waiting[to] == 0 && to != endIndex)
                ready[readyCount++] = to;
        }
    }
    order[placed++] = endIndex;
    if (placed == nodeCount) {
        m_order = {order, nodeCount};
        return;
    }

    // The nodes still waiting for a predecessor: those of a cycle and those behind one.
    std::vector<int> unplaced;
    for (const CZyrAnalysisNode& node : m_nodes) {
        if (waiting[size_t(node.m_index)] > 0 && &node != end)
            unplaced.push_back(node.GetKey());
    }
    std::sort(unplaced.begin(), unplaced.end());
    QStringList keys;
    for (int key : unplaced)
        keys.append(QString::number(key));
    throw CZyrAnalysisException(CZyrAnalysisException::kCycle,
                                QStringLiteral("Uzly %1 tvoří zacyklení.").arg(keys.join(QLatin1Char(','))));
}

void CZyrAnalysisTime::Compute()
{
    // The arrays of the passes are written whole before they are read, so they are not cleared
    // first; those of the passes go back before the sort takes its own.
    const CZyrWorkArena::Scope round(m_work);
    // The table of node times is made whole here, not node by node as the network is built.
    m_nodeTimes.Resize(m_nodes.size());
    Moments moments;
    // The quantities go into the table that the round before last handed over, so that its
    // memory is not given back and faulted in again every round; the walk writes every row.
    moments.quantities.Swap(m_spareQuantities);
    moments.quantities.ResizeForOverwrite(m_needCount);
    moments.moments = m_work.Take<Moment>(m_eventCount);
    const size_t prjCount = m_model->GetPrjs().size();
    CZyrAnalysisTaskCounts* const taskCounts = m_work.Take<CZyrAnalysisTaskCounts>(prjCount);
    std::fill_n(taskCounts, prjCount, CZyrAnalysisTaskCounts{});
    Digits digits;
    {
        const CZyrWorkArena::Scope passes(m_work);
        Span* const spans = m_work.Take<Span>(m_placeOfEdge.size());
        Span bounds{};
        const EdgeTimes* const times = WalkEdges(moments, taskCounts);
        BackwardPass(times, ForwardPass(times, spans, bounds));
        digits = Digits(bounds);
        TimeMoments(moments, spans, digits);
    }
    ComputeProjectStates(taskCounts);
    SortMoments(moments, digits);
    ComputeResources(moments);
    m_spareQuantities.Swap(moments.quantities);
}

// Inline, so that the forward pass asks it of every edge without a call.
inline bool CZyrAnalysisTime::EdgeTimes::Fit(qint64 fromEarliest) const
{
    const qint64 start = StartAfter(fromEarliest);
    return FitsPlan(start) && FitsPlan(start + duration) && FitsPlan(ArrivalAfter(fromEarliest));
}

const qint32* CZyrAnalysisTime::ForwardPass(const EdgeTimes* times, Span* spans, Span& bounds)
{
    // Each node passes its time on along its outgoing edges once it has its own, which is when
    // every node before it has passed theirs. The times that fit are kept in 32 bits, as the plan
    // holds them; a time that does not is refused once the pass is through. The layout follows the
    // order, so the pass reads and writes its arrays in sequence.
    const size_t count = m_order.size();
    qint32* const earliest = m_work.Take<qint32>(count);
    std::fill_n(earliest, count, 0);
    bool outOfRange = false;
    qint32 first = std::numeric_limits<qint32>::max();
    qint32 last = std::numeric_limits<qint32>::min();
    for (size_t place = 0; place < count; ++place) {
        const qint64 from = earliest[place];
        for (quint32 slot = m_firstOut[place]; slot < m_firstOut[place + 1]; ++slot) {
            const EdgeTimes& edge = times[slot];
            if (!edge.Fit(from)) {
                outOfRange = true;
                continue;
            }
            const auto start = qint32(edge.StartAfter(from));
            const qint32 finish = start + edge.duration;
            spans[slot] = {start, finish};
            first = std::min({first, start, finish});
            last = std::max({last, start, finish});
            qint32& to = earliest[m_outTo[slot]];
            to = std::max(to, qint32(edge.ArrivalAfter(from)));
        }
    }
    if (outOfRange)
        RefuseTime(FindFirstOutOfRange(earliest));
    bounds = {first, last};
    return earliest;
}

std::vector<const CZyrAnalysisNode*> CZyrAnalysisTime::RefusalOrder() const
{
    std::vector<int> waiting(m_nodes.size());
    for (const CZyrAnalysisNode& node : m_nodes)
        waiting[size_t(node.m_index)] = node.m_inCount;
    const CZyrAnalysisNode* const end = &m_nodes[m_order.back()];
    std::vector<const CZyrAnalysisNode*> order;
    std::vector<const CZyrAnalysisNode*> ready = {m_startNode};
    while (!ready.empty()) {
        const CZyrAnalysisNode* const node = ready.back();
        ready.pop_back();
        order.push_back(node);
        for (const CZyrAnalysisEdge* edge : node->GetOutgoing()) {
            if (--waiting[size_t(edge->GetTo()->m_index)] == 0 && edge->GetTo() != end)
                ready.push_back(edge->GetTo());
        }
    }
    order.push_back(end);
    return order;
}

std::vector<quint32> CZyrAnalysisTime::PlacesOfNodes() const
{
    std::vector<quint32> places(m_order.size());
    for (quint32 place = 0; place < quint32(m_order.size()); ++place)
        places[m_order[place]] = place;
    return places;
}

const CZyrAnalysisEdge* CZyrAnalysisTime::FindFirstOutOfRange(const qint32* earliest) const
{
    // The times before the first node with such an edge are whole, so the edge named is the one
    // that a walk over each node's incoming edges meets first.
    const std::vector<quint32> places = PlacesOfNodes();
    for (const CZyrAnalysisNode* node : RefusalOrder()) {
        for (const CZyrAnalysisEdge* edge : node->GetIncoming()) {
            if (!TimesOf(*edge->m_values).Fit(earliest[places[size_t(edge->GetFrom()->m_index)]]))
                return edge;
        }
    }
    return nullptr;
}

const CZyrAnalysisEdge* CZyrAnalysisTime::FindFirstLatestOutOfRange(const qint32* latest) const
{
    // The nodes met before the first such edge, from the end back, and every node behind them have
    // none, so their latest times are whole, whatever order the pass took.
    const std::vector<quint32> places = PlacesOfNodes();
    const std::vector<const CZyrAnalysisNode*> order = RefusalOrder();
    for (size_t place = order.size() - 1; place-- > 0;) {
        for (const CZyrAnalysisEdge* edge : order[place]->GetOutgoing()) {
            if (!FitsPlan(latest[places[size_t(edge->GetTo()->m_index)]] - TimesOf(*edge->m_values).Total()))
                return edge;
        }
    }
    return nullptr;
}

void CZyrAnalysisTime::BackwardPass(const EdgeTimes* times, const qint32* earliest)
{
    // From the end back: each node's latest time and the first start of a real successor, looking
    // through links of no time, computed once per node as every successor comes later in the order;
    // a latest start that does not fit the plan is refused once the pass is through.
    const size_t count = m_order.size();
    const size_t endPlace = count - 1;
    const qint64 endTime = earliest[endPlace];
    const CZyrWorkArena::Scope scope(m_work);
    qint32* const latest = m_work.Take<qint32>(count);
    qint32* const firstRealStart = m_work.Take<qint32>(count);
    bool* const delivering = m_work.Take<bool>(count);
    latest[endPlace] = qint32(endTime);
    firstRealStart[endPlace] = qint32(endTime);
    delivering[endPlace] = false;
    bool outOfRange = false;
    for (size_t place = endPlace; place-- > 0;) {
        const qint64 from = earliest[place];
        qint64 last = endTime;
        qint64 first = endTime;
        bool delivers = false;
        for (quint32 slot = m_firstOut[place]; slot < m_firstOut[place + 1]; ++slot) {
            const EdgeTimes& edge = times[slot];
            const quint32 to = m_outTo[slot];
            const qint64 before = latest[to] - edge.Total();
            if (!FitsPlan(before)) {
                outOfRange = true;
                continue;
            }
            last = std::min(last, before);
            if (edge.IsDelivery()) {
                delivers = true;
                continue;
            }
            first = std::min(first, edge.Total() != 0 ? edge.StartAfter(from) : qint64(firstRealStart[to]));
        }
        latest[place] = qint32(last);
        firstRealStart[place] = qint32(first);
        delivering[place] = delivers;
    }
    if (outOfRange)
        RefuseTime(FindFirstLatestOutOfRange(latest));
    CZyrAnalysisNodeTimes* nodeTimes = m_nodeTimes.Data();
    for (size_t place = 0; place < count; ++place) {
        const qint64 from = earliest[place];
        const qint64 first = firstRealStart[place];
        nodeTimes[m_order[place]] = {.earliest = qint32(from),
                                     .latest = latest[place],
                                     .startShift = delivering[place] && from < first ? quint32(first - from) : 0};
    }
}

const CZyrAnalysisTime::EdgeTimes* CZyrAnalysisTime::WalkEdges(Moments& moments, CZyrAnalysisTaskCounts* taskCounts)
{
    EdgeTimes* const times = m_work.Take<EdgeTimes>(m_placeOfEdge.size());
    double* const quantities = moments.quantities.Data();
    Moment* moment = moments.moments;
    const CZyrAnalysisEdgeValues* const edges = m_edgeValues.Data();
    const CZyrAnalysisNeedValues* const needs = m_needValues.Data();
    for (size_t at = 0; at < m_placeOfEdge.size(); ++at) {
        const quint32 slot = m_placeOfEdge[at];
        const CZyrAnalysisEdgeValues& edge = edges[at];
        times[slot] = TimesOf(edge);
        if (edge.kind == CZyrAnalysisEdge::kKindTask)
            taskCounts[edge.prj].Count(edge.state);
        const quint64 place = quint64(slot) << 32;
        for (quint32 index = edge.firstNeed; index != CZyrAnalysisEdgeValues::kNoNeed; index = needs[index].next) {
            const CZyrAnalysisNeedValues& need = needs[index];
            quantities[index] = need.negative ? -need.quantity : need.quantity;
            if (need.oneShot) {
                *moment++ = {place | EventCode(CZyrAnalysisEvent::kKindStart, index | CZyrAnalysisEvents::kOneShot)};
            } else {
                *moment++ = {place | EventCode(CZyrAnalysisEvent::kKindStart, index)};
                *moment++ = {place | EventCode(CZyrAnalysisEvent::kKindFinish, index)};
            }
        }
    }
    moments.count = size_t(moment - moments.moments);
    return times;
}

void CZyrAnalysisTime::TimeMoments(Moments& moments, const Span* spans, Digits& digits)
{
    // Every event sorts by one number: its plan time (checked to fit 32 bits by the forward pass)
    // and its kind (returns before takings); the place of its requirement below them is not sorted
    // by, so that ties keep the order of the edges the walk made them in.
    // The moments lie in the order of the edges, their edges' spans in that of the layout: each
    // moment's span is asked for a number of moments ahead.
    constexpr size_t kAhead = 128;
    Moment* const all = moments.moments;
    for (size_t at = 0; at < moments.count; ++at) {
        if (at + kAhead < moments.count)
            __builtin_prefetch(&spans[all[at + kAhead].order >> 32]);
        Moment& moment = all[at];
        const auto code = quint32(moment.order);
        const Span& span = spans[moment.order >> 32];
        const bool start = int(code >> kIndexBits) == CZyrAnalysisEvent::kKindStart;
        moment.order = EventOrder(start ? span.start : span.finish, code);
        const quint64 key = moment.order >> kIndexBits;
        for (int sweep = 0; sweep < digits.sweeps; ++sweep)
            ++digits.Places(sweep)[digits.Of(key, sweep) + 1];
    }
}

void CZyrAnalysisTime::ComputeProjectStates(CZyrAnalysisTaskCounts* taskCounts)
{
    // Every project passes its counts up to its parent, walking from the last project added, as a
    // child is always added after its parent; each project is visited once, to take its counts.
    // The projects and their places in the tree lie apart: each is asked for a few projects ahead.
    constexpr size_t kAhead = 8;
    const std::vector<std::unique_ptr<CZyrAnalysisPrj>>& prjs = m_model->GetPrjs();
    for (size_t index = prjs.size(); index-- > 0;) {
        if (index >= 2 * kAhead)
            __builtin_prefetch(prjs[index - 2 * kAhead].get(), 1);
        if (index >= kAhead)
            __builtin_prefetch(prjs[index - kAhead]->GetStru());
        CZyrAnalysisPrj& prj = *prjs[index];
        const CZyrAnalysisTaskCounts& counts = taskCounts[index];
        if (const CZyrAnalysisPrj* parent = ParentOf(&prj))
            taskCounts[parent->GetIndex()].Add(counts);
        prj.SetTaskCounts(counts);
        // A project with no task anywhere below keeps the state read from its row.
        if (counts.tasks > 0)
            prj.DeriveState();
    }
}

CZyrAnalysisTime::Digits::Digits(const Span& bounds)
{
    // The digits are as narrow as the fewest sweeps allow: fewer places to fill at once keep the
    // writes in the caches.
    constexpr int kMaxDigitBits = 11;
    if (bounds.start > bounds.finish)
        return;
    low = EventOrder(bounds.start, 0) >> kIndexBits;
    const quint64 high = EventOrder(bounds.finish, EventCode(CZyrAnalysisEvent::kKindStart, 0)) >> kIndexBits;
    const int rangeBits = std::bit_width(high - low);
    if (rangeBits == 0)
        return;
    sweeps = (rangeBits + kMaxDigitBits - 1) / kMaxDigitBits;
    bits = (rangeBits + sweeps - 1) / sweeps;
    values = size_t(1) << bits;
    places.assign(size_t(sweeps) * (values + 1), 0);
}

void CZyrAnalysisTime::SortMoments(Moments& moments, Digits& digits)
{
    // The moments come in the order of the edges' requirements, so sorting by time and kind alone, a
    // digit at a time from the lowest and each round keeping the order of the one before, leaves
    // ties in that order: no comparisons, a few sweeps whatever the times.
    if (moments.count < 2 || digits.sweeps == 0)
        return;
    Moment* sorted = m_work.Take<Moment>(moments.count);
    for (int sweep = 0; sweep < digits.sweeps; ++sweep) {
        size_t* places = digits.Places(sweep);
        std::partial_sum(places, places + digits.values + 1, places);
        for (const Moment& moment : std::span(moments.moments, moments.count))
            sorted[places[digits.Of(moment.order >> kIndexBits, sweep)]++] = moment;
        std::swap(moments.moments, sorted);
    }
}

inline void CZyrAnalysisTime::RunningValues::TakeExtremes(bool fold)
{
    // No branch: where nothing is folded each value is lifted past its extreme, and where it is,
    // adding negative zero leaves every value as it is, zero's sign included.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    static constexpr double kBelow[2] = {kInfinity, -0.0};
    static constexpr double kAbove[2] = {-kInfinity, -0.0};
    const double below = kBelow[fold];
    const double above = kAbove[fold];
    const double balance = state - need;
    minState = std::min(minState, state + below);
    maxNeed = std::max(maxNeed, need + above);
    minBalance = std::min(minBalance, balance + below);
    maxBalance = std::max(maxBalance, balance + above);
}

void CZyrAnalysisTime::ComputeResources(Moments& moments)
{
    RunningValues* const running = m_work.Take<RunningValues>(m_resources.size());
    for (size_t index = 0; index < m_resources.size(); ++index) {
        const double initial = m_resources[index]->m_initialState;
        running[index] = {.state = initial,
                          .need = 0,
                          .needTime = 0,
                          .needChangeTime = 0,
                          .minState = initial,
                          .maxNeed = 0,
                          .minBalance = initial,
                          .maxBalance = 0,
                          .moment = RunningValues::kNoMoment};
    }
    // Each event is created and applied at once, from its moment alone. Every event gets its row,
    // written through a pointer of its own: a count kept in the table would be read back after
    // every event's writes to the resource's values.
    auto& records = m_events.m_records;
    const std::span<const Moment> course(moments.moments, moments.count);
    records.ResizeForOverwrite(course.size());
    CZyrAnalysisEvents::Record* record = records.Data();
    // The requirements lie in the order of adding, the moments in that of the course: each one's
    // quantity and resource are fetched well before its event is applied, from two narrow tables
    // by the requirement's place.
    constexpr size_t kAhead = 64;
    const double* const quantities = moments.quantities.Data();
    const quint32* const resources = m_needResources.Data();
    for (size_t i = 0; i < course.size(); ++i) {
        if (i + kAhead < course.size()) {
            const quint64 ahead = course[i + kAhead].order & CZyrAnalysisEvents::kIndexMask;
            __builtin_prefetch(&quantities[ahead]);
            __builtin_prefetch(&resources[ahead]);
        }
        const quint64 order = course[i].order;
        const auto code = quint32(order);
        const qint64 time = qint64(order >> 32) + std::numeric_limits<qint32>::min();
        const int kind = int(code >> CZyrAnalysisEvents::kKindBit);
        const quint64 moment = order >> CZyrAnalysisEvents::kKindBit;
        const quint32 requirement = code & CZyrAnalysisEvents::kIndexMask;
        const double signedQuantity = quantities[requirement];
        RunningValues& values = running[resources[requirement]];
        // The extremes are taken once all events of one moment and kind are applied: the tasks
        // that start together change the resource at one instant, whatever order they were added
        // in. Whether an event opens a new moment of its resource is no branch: once a resource
        // has many events, it follows no pattern the processor can foresee.
        values.TakeExtremes(values.moment != RunningValues::kNoMoment && values.moment != moment);
        // A one-shot change leaves the need alone, so its need-time keeps accumulating. Which of
        // the two changes an event makes is chosen by masks, not branches: the kinds and the
        // one-shot changes come in no order the processor can foresee.
        const quint64 needMask = quint64((code & CZyrAnalysisEvents::kOneShot) != 0) - 1;
        const auto quantityBits = std::bit_cast<quint64>(signedQuantity);
        const quint64 finishSign = quint64(kind != CZyrAnalysisEvent::kKindStart) << 63;
        const double elapsedNeed = double(time - values.needChangeTime) * values.need;
        values.state += std::bit_cast<double>(quantityBits & ~needMask);
        values.need += std::bit_cast<double>((quantityBits ^ finishSign) & needMask);
        values.needTime += std::bit_cast<double>(std::bit_cast<quint64>(elapsedNeed) & needMask);
        values.needChangeTime = needMask != 0 ? time : values.needChangeTime;
        *record++ = {.code = code,
                     .time = qint32(time),
                     .stateAfter = values.state,
                     .needAfter = values.need,
                     .needTimeAfter = values.needTime};
        values.moment = moment;
    }
    for (size_t index = 0; index < m_resources.size(); ++index) {
        RunningValues& values = running[index];
        values.TakeExtremes(values.moment != RunningValues::kNoMoment);
        CZyrAnalysisResource& resource = *m_resources[index];
        resource.m_state = values.state;
        resource.m_need = values.need;
        resource.m_needTime = values.needTime;
        resource.m_needChangeTime = values.needChangeTime;
        resource.m_minState = values.minState;
        resource.m_maxNeed = values.maxNeed;
        resource.m_minBalance = values.minBalance;
        resource.m_maxBalance = values.maxBalance;
    }
    m_events.m_quantities.Swap(moments.quantities);
}
