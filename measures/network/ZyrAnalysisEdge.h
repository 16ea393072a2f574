#pragma once

#include "measures/network/ZyrAnalysisEdgeNeed.h"
#include "measures/network/ZyrAnalysisNode.h"

#include <QtGlobal>
#include <memory>

class CZyrAnalysisPrj;

// One task or link of a network. Its start, finish and floats are derived on each call from the
// times of its nodes, so they always follow the last computation.
class CZyrAnalysisEdge
{
public:
    static constexpr int kKindTask = 0;
    static constexpr int kKindDelivery = 1;

    CZyrAnalysisEdge(int key, CZyrAnalysisNode* from, CZyrAnalysisNode* to, CZyrAnalysisPrj* prj);
    ~CZyrAnalysisEdge();

    int GetKey() const { return m_key; }
    CZyrAnalysisNode* GetFrom() const { return m_from; }
    CZyrAnalysisNode* GetTo() const { return m_to; }
    CZyrAnalysisPrj* GetPrj() const { return m_prj; }

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    int GetState() const { return m_state; }
    void SetState(int code) { m_state = code; }
    bool IsIntensityDependent() const { return m_intensityDependent; }
    void SetIntensityDependent(bool dependent) { m_intensityDependent = dependent; }
    int GetDuration() const { return m_duration; }
    // An intensity-dependent task lasts its duration times the factor of its project's place.
    void SetDuration(int seconds);
    int GetDelay() const { return m_delay; }
    void SetDelay(int seconds) { m_delay = seconds; }
    int GetReserve() const { return m_reserve; }
    void SetReserve(int seconds) { m_reserve = seconds; }
    // A negative value clears the fixed start.
    void SetFixedStart(int seconds) { m_fixedStart = seconds < 0 ? kNoFixedStart : seconds; }
    bool HasFixedStart() const { return m_fixedStart != kNoFixedStart; }
    int GetFixedStart() const { return m_fixedStart; }

    qint64 GetTotalTime() const { return qint64(m_delay) + m_duration + m_reserve; }
    qint64 GetFromEarliest() const { return m_from->GetEarliest(); }
    qint64 GetStart() const { return HasFixedStart() ? m_fixedStart : GetFromEarliest() + m_delay; }
    qint64 GetFinish() const { return GetStart() + m_duration; }
    qint64 GetTotalFloat() const { return m_to->GetLatest() - m_from->GetEarliest() - GetTotalTime(); }
    qint64 GetFreeFloat() const { return m_to->GetEarliest() - m_from->GetEarliest() - GetTotalTime(); }
    qint64 GetIndependentFloat() const;
    qint64 GetDependentFloat() const { return m_to->GetLatest() - m_from->GetLatest() - GetTotalTime(); }

    // Counted along the chain, so that an edge holds no count of its own: it then fills 80 bytes,
    // six to a block of the network's edge store instead of five.
    int GetNeedCount() const;
    CZyrAnalysisEdgeNeed* GetNeed(int index) const;
    // The requirements in the order of adding, each one leading to the next.
    CZyrAnalysisEdgeNeed* GetFirstNeed() const { return m_firstNeed.get(); }
    void AddNeed(CZyrAnalysisEdgeNeed::Owner need);

private:
    // The network links an edge into the chains of its nodes.
    friend class CZyrAnalysisNode;
    friend class CZyrAnalysisTime;

    static constexpr int kNoFixedStart = -1;

    // The numbers before the pointers, so that an edge takes no padding between them.
    int m_key;
    int m_kind = kKindTask;
    int m_duration = 0;
    int m_delay = 0;
    int m_reserve = 0;
    int m_fixedStart = kNoFixedStart;
    int m_state = 0;
    bool m_intensityDependent = false;
    CZyrAnalysisNode* m_from;
    CZyrAnalysisNode* m_to;
    CZyrAnalysisPrj* m_prj;
    // The requirements chained through themselves: most tasks have one, which then needs no list.
    CZyrAnalysisEdgeNeed::Owner m_firstNeed;
    // The next edge that reaches the to node, and the next that leaves the from node.
    CZyrAnalysisEdge* m_nextIn = nullptr;
    CZyrAnalysisEdge* m_nextOut = nullptr;
};
