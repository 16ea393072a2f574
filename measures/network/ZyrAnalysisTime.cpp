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
#include <limits>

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

// Time above kind above requirement index, so that the numbers sort as the events must.
quint64 EventOrder(qint64 time, int kind, quint64 index)
{
    return (quint64(time - std::numeric_limits<qint32>::min()) << 32) | (quint64(kind) << 31) | index;
}

CZyrAnalysisPrj* ParentOf(const CZyrAnalysisPrj* prj)
{
    return prj->GetStru() ? prj->GetStru()->GetParent() : nullptr;
}

} // namespace

CZyrAnalysisTime::CZyrAnalysisTime(CZyrAnalysis* model) : m_model(model) {}

CZyrAnalysisTime::~CZyrAnalysisTime() = default;

CZyrAnalysisEdge* CZyrAnalysisTime::AddEdge(int key, int fromNodeKey, int toNodeKey, CZyrAnalysisPrj* prj)
{
    if (m_edgeMap.contains(key))
        throw CZyrAnalysisException(CZyrAnalysisException::kEdgeTwice,
                                    QStringLiteral("Hrana %1 je vložena více než jednou.").arg(key));
    CZyrAnalysisNode* from = FindOrAddNode(fromNodeKey);
    CZyrAnalysisNode* to = FindOrAddNode(toNodeKey);
    CZyrAnalysisEdge* edge = &m_edges.emplace_back(key, from, to, prj);
    m_edgeMap.insert(key, edge);
    (from->m_lastOut ? from->m_lastOut->m_nextOut : from->m_firstOut) = edge;
    from->m_lastOut = edge;
    ++from->m_outCount;
    (to->m_lastIn ? to->m_lastIn->m_nextIn : to->m_firstIn) = edge;
    to->m_lastIn = edge;
    ++to->m_inCount;
    return edge;
}

CZyrAnalysisNode* CZyrAnalysisTime::FindOrAddNode(int key)
{
    CZyrAnalysisNode*& node = m_nodeMap[key];
    if (!node) {
        node = &m_nodes.emplace_back(key, int(m_nodes.size()));
    }
    return node;
}

CZyrAnalysisResource* CZyrAnalysisTime::AddResource(int key)
{
    CZyrAnalysisResource*& resource = m_resourceMap[key];
    if (!resource) {
        m_resources.push_back(std::make_unique<CZyrAnalysisResource>(key));
        resource = m_resources.back().get();
    }
    return resource;
}

void CZyrAnalysisTime::Check()
{
    // One walk over the nodes finds the candidates for both terminals and counts the predecessors
    // each node waits for; the refusals of the start node still come before those of the end node.
    m_ordered.clear();
    m_startNode = nullptr;
    std::vector<int> waiting(m_nodes.size());
    Candidates starts;
    Candidates ends;
    for (CZyrAnalysisNode& node : m_nodes) {
        node.m_placed = false;
        waiting[size_t(node.m_index)] = node.m_inCount;
        if (node.m_inCount == 0 && node.m_outCount > 0)
            starts.Add(&node);
        if (node.m_outCount == 0 && node.m_inCount > 0)
            ends.Add(&node);
    }
    m_startNode = CheckTerminal(Terminal::kStart, starts);
    m_startNode->m_placed = true;
    CZyrAnalysisNode* end = CheckTerminal(Terminal::kEnd, ends);
    end->m_placed = true;
    OrderNodes(end, waiting);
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

void CZyrAnalysisTime::OrderNodes(CZyrAnalysisNode* end, std::vector<int>& waiting)
{
    // A node is placed once the last of its predecessors is: one pass over the edges. The end node
    // is placed from the start and stays last. The latest ready node goes first, so that a chain
    // is ordered in one run and the passes walk it through neighbouring memory.
    std::vector<CZyrAnalysisNode*> ready = {m_startNode};
    while (!ready.empty()) {
        CZyrAnalysisNode* node = ready.back();
        ready.pop_back();
        m_ordered.push_back(node);
        for (const CZyrAnalysisEdge* edge : node->GetOutgoing()) {
            CZyrAnalysisNode* to = edge->GetTo();
            if (--waiting[size_t(to->m_index)] == 0 && !to->m_placed) {
                to->m_placed = true;
                ready.push_back(to);
            }
        }
    }
    m_ordered.push_back(end);
    if (m_ordered.size() == m_nodes.size())
        return;

    std::vector<int> unplaced;
    for (CZyrAnalysisNode& node : m_nodes) {
        if (!node.m_placed)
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
    ForwardPass();
    BackwardPass();
    ComputeStartShifts();
    ComputeProjectStates();
    ComputeResources(CollectMoments());
}

void CZyrAnalysisTime::ForwardPass()
{
    m_ordered.front()->m_earliest = 0;
    for (size_t i = 1; i < m_ordered.size(); ++i) {
        CZyrAnalysisNode* node = m_ordered[i];
        qint64 earliest = 0;
        for (const CZyrAnalysisEdge* edge : node->GetIncoming()) {
            const qint64 start = edge->GetStart();
            // A fixed start stands for the from node's time and the delay, unbounded by either.
            const qint64 from = edge->HasFixedStart() ? edge->GetFixedStart() : edge->GetFromEarliest();
            const qint64 arrival = from + edge->GetTotalTime();
            if (!FitsPlan(start) || !FitsPlan(start + edge->GetDuration()) || !FitsPlan(arrival))
                RefuseTime(edge);
            earliest = std::max(earliest, arrival);
        }
        node->m_earliest = earliest;
    }
}

void CZyrAnalysisTime::BackwardPass()
{
    const qint64 endTime = m_ordered.back()->m_earliest;
    m_ordered.back()->m_latest = endTime;
    for (size_t i = m_ordered.size() - 1; i-- > 0;) {
        CZyrAnalysisNode* node = m_ordered[i];
        qint64 latest = endTime;
        for (const CZyrAnalysisEdge* edge : node->GetOutgoing()) {
            const qint64 before = edge->GetTo()->m_latest - edge->GetTotalTime();
            if (!FitsPlan(before))
                RefuseTime(edge);
            latest = std::min(latest, before);
        }
        node->m_latest = latest;
    }
}

void CZyrAnalysisTime::ComputeStartShifts()
{
    // The first start of a real successor of each node, looking through links of no time; computed
    // once per node, as every successor comes later in the order.
    const qint64 lastTime = m_ordered.back()->m_latest;
    std::vector<qint64> firstRealStart(m_nodes.size(), lastTime);
    m_ordered.back()->m_startShift = 0;
    for (size_t i = m_ordered.size() - 1; i-- > 0;) {
        CZyrAnalysisNode* node = m_ordered[i];
        qint64 first = lastTime;
        bool delivers = false;
        for (const CZyrAnalysisEdge* edge : node->GetOutgoing()) {
            if (edge->GetKind() == CZyrAnalysisEdge::kKindDelivery) {
                delivers = true;
                continue;
            }
            const qint64 start =
                edge->GetTotalTime() != 0 ? edge->GetStart() : firstRealStart[size_t(edge->GetTo()->m_index)];
            first = std::min(first, start);
        }
        firstRealStart[size_t(node->m_index)] = first;
        node->m_startShift = delivers && node->m_earliest < first ? first - node->m_earliest : 0;
    }
}

void CZyrAnalysisTime::ComputeProjectStates()
{
    // Each task counts in its own project; every project then passes its counts up to its parent,
    // walking from the last project added, as a child is always added after its parent.
    const std::vector<std::unique_ptr<CZyrAnalysisPrj>>& prjs = m_model->GetPrjs();
    for (const auto& prj : prjs)
        prj->ResetTaskCounts();
    for (const CZyrAnalysisEdge& edge : m_edges) {
        if (edge.GetKind() == CZyrAnalysisEdge::kKindTask)
            edge.GetPrj()->CountTask(edge.GetState());
    }
    for (auto prj = prjs.rbegin(); prj != prjs.rend(); ++prj) {
        if (CZyrAnalysisPrj* parent = ParentOf(prj->get()))
            parent->AddTaskCounts(**prj);
        // A project with no task anywhere below keeps the state read from its row.
        if ((*prj)->GetTaskCount() > 0)
            (*prj)->DeriveState();
    }
}

std::vector<CZyrAnalysisTime::Moment> CZyrAnalysisTime::CollectMoments() const
{
    // Every event sorts by one number: its plan time (checked to fit 32 bits by the forward pass),
    // its kind (returns before takings) and the index of its requirement in the order of adding, so
    // that ties keep that order.
    size_t needCount = 0;
    for (const CZyrAnalysisEdge& edge : m_edges)
        needCount += size_t(edge.GetNeedCount());
    std::vector<Moment> moments;
    moments.reserve(2 * needCount);
    quint64 index = 0;
    for (const CZyrAnalysisEdge& edge : m_edges) {
        for (int i = 0; i < edge.GetNeedCount(); ++i, ++index) {
            CZyrAnalysisEdgeNeed* need = edge.GetNeed(i);
            moments.push_back({EventOrder(edge.GetStart(), CZyrAnalysisEvent::kKindStart, index), need});
            if (!need->IsOneShot())
                moments.push_back({EventOrder(edge.GetFinish(), CZyrAnalysisEvent::kKindFinish, index), need});
        }
    }
    std::sort(moments.begin(), moments.end(), [](const Moment& a, const Moment& b) { return a.order < b.order; });
    return moments;
}

void CZyrAnalysisTime::ComputeResources(const std::vector<Moment>& moments)
{
    for (const auto& resource : m_resources) {
        resource->m_state = resource->m_initialState;
        resource->m_need = 0;
        resource->m_needTime = 0;
        resource->m_needChangeTime = 0;
        resource->m_minState = resource->m_initialState;
        resource->m_maxNeed = 0;
        resource->m_minBalance = resource->m_initialState;
        resource->m_maxBalance = 0;
        resource->m_momentOpen = false;
    }
    // Each event is created and applied at once, so that its requirement is visited only once.
    m_events.clear();
    m_events.reserve(moments.size());
    for (const Moment& moment : moments) {
        CZyrAnalysisEdgeNeed* need = moment.need;
        CZyrAnalysisEvent& event = m_events.emplace_back(
            CZyrAnalysisEvent{.time = qint64(moment.order >> 32) + std::numeric_limits<qint32>::min(),
                              .edge = need->GetEdge(),
                              .need = need,
                              .kind = int((moment.order >> 31) & 1)});
        CZyrAnalysisResource* resource = need->GetResource();
        // The extremes are taken once all events of one moment and kind are applied: the tasks
        // that start together change the resource at one instant, whatever order they were added in.
        if (resource->m_momentOpen && (resource->m_momentTime != event.time || resource->m_momentKind != event.kind))
            TakeExtremes(*resource);
        const double signedQuantity = need->GetSign() * need->GetQuantity();
        // A one-shot change leaves the need alone, so its need-time keeps accumulating.
        const bool needChanges = !need->IsOneShot();
        double stateChange = 0;
        double needChange = 0;
        double needTime = 0;
        if (needChanges) {
            needTime = double(event.time - resource->m_needChangeTime) * resource->m_need;
            needChange = event.kind == CZyrAnalysisEvent::kKindStart ? signedQuantity : -signedQuantity;
        } else {
            stateChange = signedQuantity;
        }
        event.stateChange = stateChange;
        event.stateAfter = resource->m_state + stateChange;
        event.needChange = needChange;
        event.needAfter = resource->m_need + needChange;
        event.needTimeAfter = resource->m_needTime + needTime;
        resource->m_state = event.stateAfter;
        resource->m_need = event.needAfter;
        resource->m_needTime = event.needTimeAfter;
        if (needChanges)
            resource->m_needChangeTime = event.time;
        resource->m_momentOpen = true;
        resource->m_momentTime = event.time;
        resource->m_momentKind = event.kind;
    }
    for (const auto& resource : m_resources) {
        if (resource->m_momentOpen)
            TakeExtremes(*resource);
    }
}

void CZyrAnalysisTime::TakeExtremes(CZyrAnalysisResource& resource)
{
    resource.m_minState = std::min(resource.m_minState, resource.m_state);
    resource.m_maxNeed = std::max(resource.m_maxNeed, resource.m_need);
    const double balance = resource.m_state - resource.m_need;
    resource.m_minBalance = std::min(resource.m_minBalance, balance);
    resource.m_maxBalance = std::max(resource.m_maxBalance, balance);
    resource.m_momentOpen = false;
}
