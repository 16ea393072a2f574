#pragma once

#include "measures/network/ZyrAnalysisEdgeNeed.h"
#include "measures/network/ZyrAnalysisNode.h"

#include <QtGlobal>
#include <memory>

class CZyrAnalysisPrj;

// The values of an edge that a computation reads, in a table of the network by the edge's
// position, so that the walk over the edges reads these 32 bytes an edge in one stream instead of
// the edges themselves; the edge reads and sets its own through them.
struct CZyrAnalysisEdgeValues
{
    static constexpr quint32 kNoNeed = ~quint32(0);
    static constexpr int kNoFixedStart = -1;

    // The project's place among the model's projects.
    quint32 prj = 0;
    int kind = 0;
    int state = 0;
    int duration = 0;
    int delay = 0;
    int reserve = 0;
    int fixedStart = kNoFixedStart;
    // The edge's first requirement by position in the network's table of their values, each
    // leading to the next.
    quint32 firstNeed = kNoNeed;
};

// One task or link of a network. Its start, finish and floats are derived on each call from the
// times of its nodes, so they always follow the last computation.
class CZyrAnalysisEdge
{
public:
    static constexpr int kKindTask = 0;
    static constexpr int kKindDelivery = 1;

    CZyrAnalysisEdge(int key, CZyrAnalysisNode* from, CZyrAnalysisNode* to, CZyrAnalysisPrj* prj,
                     CZyrAnalysisEdgeValues* values);
    ~CZyrAnalysisEdge();

    int GetKey() const { return m_key; }
    CZyrAnalysisNode* GetFrom() const { return m_from; }
    CZyrAnalysisNode* GetTo() const { return m_to; }
    CZyrAnalysisPrj* GetPrj() const { return m_prj; }

    int GetKind() const { return m_values->kind; }
    void SetKind(int kind) { m_values->kind = kind; }
    int GetState() const { return m_values->state; }
    void SetState(int code) { m_values->state = code; }
    bool IsIntensityDependent() const { return m_intensityDependent; }
    void SetIntensityDependent(bool dependent) { m_intensityDependent = dependent; }
    int GetDuration() const { return m_values->duration; }
    // An intensity-dependent task lasts its duration times the factor of its project's place.
    void SetDuration(int seconds);
    int GetDelay() const { return m_values->delay; }
    void SetDelay(int seconds) { m_values->delay = seconds; }
    int GetReserve() const { return m_values->reserve; }
    void SetReserve(int seconds) { m_values->reserve = seconds; }
    // A negative value clears the fixed start.
    void SetFixedStart(int seconds) { m_values->fixedStart = seconds < 0 ? kNoFixedStart : seconds; }
    bool HasFixedStart() const { return m_values->fixedStart != kNoFixedStart; }
    int GetFixedStart() const { return m_values->fixedStart; }

    qint64 GetTotalTime() const { return qint64(GetDelay()) + GetDuration() + GetReserve(); }
    qint64 GetFromEarliest() const { return m_from->GetEarliest(); }
    qint64 GetStart() const { return HasFixedStart() ? GetFixedStart() : GetFromEarliest() + GetDelay(); }
    qint64 GetFinish() const { return GetStart() + GetDuration(); }
    qint64 GetTotalFloat() const { return m_to->GetLatest() - m_from->GetEarliest() - GetTotalTime(); }
    qint64 GetFreeFloat() const { return m_to->GetEarliest() - m_from->GetEarliest() - GetTotalTime(); }
    qint64 GetIndependentFloat() const;
    qint64 GetDependentFloat() const { return m_to->GetLatest() - m_from->GetLatest() - GetTotalTime(); }

    // Counted along the chain, so that an edge holds no count of its own.
    int GetNeedCount() const;
    CZyrAnalysisEdgeNeed* GetNeed(int index) const;
    // The requirements in the order of adding, each one leading to the next.
    CZyrAnalysisEdgeNeed* GetFirstNeed() const { return m_firstNeed.get(); }
    void AddNeed(CZyrAnalysisEdgeNeed::Owner need);

private:
    // The network links an edge into the chains of its nodes.
    friend class CZyrAnalysisNode;
    friend class CZyrAnalysisTime;

    static constexpr int kNoFixedStart = CZyrAnalysisEdgeValues::kNoFixedStart;

    int m_key;
    bool m_intensityDependent = false;
    CZyrAnalysisNode* m_from;
    CZyrAnalysisNode* m_to;
    CZyrAnalysisPrj* m_prj;
    CZyrAnalysisEdgeValues* m_values;
    // The requirements chained through themselves: most tasks have one, which then needs no list.
    CZyrAnalysisEdgeNeed::Owner m_firstNeed;
    // The next edge that reaches the to node, and the next that leaves the from node.
    CZyrAnalysisEdge* m_nextIn = nullptr;
    CZyrAnalysisEdge* m_nextOut = nullptr;
};
