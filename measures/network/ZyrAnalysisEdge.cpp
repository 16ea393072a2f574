/*
 * Derives an edge's duration and float and keeps its requirements as a chain in which each one
 * owns the next.
 */
#include "measures/network/ZyrAnalysisEdge.h"

#include "measures/network/ZyrAnalysisEdgeNeed.h"
#include "measures/network/ZyrAnalysisPrj.h"

#include <algorithm>

CZyrAnalysisEdge::CZyrAnalysisEdge(int key, CZyrAnalysisNode* from, CZyrAnalysisNode* to, CZyrAnalysisPrj* prj,
                                   CZyrAnalysisEdgeValues* values)
    : m_key(key), m_from(from), m_to(to), m_prj(prj), m_values(values)
{
}

CZyrAnalysisEdge::~CZyrAnalysisEdge() = default;

// The flag and the project's factor are read only now, so set them first. With factor 1.5, 3601
// seconds become 5401, the fraction being cut off.
void CZyrAnalysisEdge::SetDuration(int seconds)
{
    m_values->duration = m_intensityDependent ? int(GetPrj()->GetFactor() * seconds) : seconds;
}

// With earliest 100 at the end, latest 40 at the start and a total time of 50, this gives 10;
// negative results become 0.
qint64 CZyrAnalysisEdge::GetIndependentFloat() const
{
    return std::max<qint64>(0, m_to->GetEarliest() - m_from->GetLatest() - GetTotalTime());
}

int CZyrAnalysisEdge::GetNeedCount() const
{
    int count = 0;
    for (const CZyrAnalysisEdgeNeed* need = GetFirstNeed(); need; need = need->GetNext())
        ++count;
    return count;
}

// The index must be below GetNeedCount, since the walk does not test for the end.
CZyrAnalysisEdgeNeed* CZyrAnalysisEdge::GetNeed(int index) const
{
    CZyrAnalysisEdgeNeed* need = GetFirstNeed();
    for (; index > 0; --index)
        need = need->GetNext();
    return need;
}

void CZyrAnalysisEdge::AddNeed(CZyrAnalysisEdgeNeed::Owner need)
{
    // A task has a few requirements at most: finding the last one costs less than keeping it.
    CZyrAnalysisEdgeNeed::Owner* last = &m_firstNeed;
    // Walks the owning links themselves, so an empty chain needs no separate case.
    while (*last)
        last = &(*last)->m_next;
    *last = std::move(need);
}
