/*
 * Scales a requirement's quantity and need time by its project's factor where flagged, and
 * lengthens the edge when offset, need time and tail outgrow it. The three kinds differ only in
 * the sign, one-shot flag and starting times they hand to the base. The quantity is written
 * through m_values, so the network must have attached the values before SetQuantity is called.
 */
#include "measures/network/ZyrAnalysisEdgeNeed.h"

#include "measures/network/ZyrAnalysisEdge.h"
#include "measures/network/ZyrAnalysisPrj.h"

CZyrAnalysisEdgeNeed::CZyrAnalysisEdgeNeed(CZyrAnalysisResource* resource, CZyrAnalysisEdge* edge, bool oneShot,
                                           int sign, int needTime, int offset)
    : m_resource(resource), m_edge(edge), m_sign(sign), m_needTime(needTime), m_offset(offset), m_oneShot(oneShot)
{
}

double CZyrAnalysisEdgeNeed::GetFactor() const
{
    return m_edge->GetPrj()->GetFactor();
}

void CZyrAnalysisEdgeNeed::SetQuantity(double quantity)
{
    m_values->quantity = m_quantityScaled ? quantity * GetFactor() : quantity;
}

void CZyrAnalysisEdgeNeed::SetNeedTime(int seconds)
{
    // The scaled time is cut toward zero: 5 seconds at factor 1.5 give 7.
    m_needTime = m_timeScaled ? int(GetFactor() * seconds) : seconds;
    FitEdge();
}

void CZyrAnalysisEdgeNeed::SetOffset(int seconds)
{
    m_offset = seconds;
    FitEdge();
}

void CZyrAnalysisEdgeNeed::SetTail(int seconds)
{
    m_tail = seconds;
    FitEdge();
}

void CZyrAnalysisEdgeNeed::FitEdge()
{
    const qint64 length = qint64(m_offset) + m_needTime + m_tail;
    // Offset 10, need time 20 and tail 5 ask for 35 on an edge of 30, but leave one of 40 alone.
    if (length > m_edge->GetDuration())
        m_edge->SetDuration(int(length));
}

// The offset is the edge's duration as it stands at construction.
CZyrAENCrea::CZyrAENCrea(CZyrAnalysisResource* resource, CZyrAnalysisEdge* edge)
    : CZyrAnalysisEdgeNeed(resource, edge, true, +1, 0, edge->GetDuration())
{
}

CZyrAENCons::CZyrAENCons(CZyrAnalysisResource* resource, CZyrAnalysisEdge* edge)
    : CZyrAnalysisEdgeNeed(resource, edge, true, -1, 0, 0)
{
}

CZyrAENNeed::CZyrAENNeed(CZyrAnalysisResource* resource, CZyrAnalysisEdge* edge)
    : CZyrAnalysisEdgeNeed(resource, edge, false, +1, edge->GetDuration(), 0)
{
}
