/*
 * Hands out views of a node's edge chains and tests the measure groups of the projects those edges
 * belong to. A view holds just the first edge, the link and the count, so no edges are copied.
 */
#include "measures/network/ZyrAnalysisNode.h"

#include "measures/network/ZyrAnalysisEdge.h"
#include "measures/network/ZyrAnalysisPrj.h"

#include <algorithm>

namespace {

template <typename Test> bool AnyEdge(const CZyrAnalysisEdges& in, const CZyrAnalysisEdges& out, Test test)
{
    const auto matches = [&](const CZyrAnalysisEdge* edge) { return test(edge->GetPrj()->GetMeasureGroup()); };
    // Stops at the first match; a node without edges gives false.
    return std::any_of(out.begin(), out.end(), matches) || std::any_of(in.begin(), in.end(), matches);
}

} // namespace

CZyrAnalysisEdges CZyrAnalysisNode::GetIncoming() const
{
    return CZyrAnalysisEdges(m_firstIn, &CZyrAnalysisEdge::m_nextIn, m_inCount);
}

CZyrAnalysisEdges CZyrAnalysisNode::GetOutgoing() const
{
    return CZyrAnalysisEdges(m_firstOut, &CZyrAnalysisEdge::m_nextOut, m_outCount);
}

bool CZyrAnalysisNode::TouchesMeasureGroup() const
{
    return AnyEdge(GetIncoming(), GetOutgoing(), [](int group) { return group > 0; });
}

bool CZyrAnalysisNode::TouchesGroup(int group) const
{
    // Group 0 matches edges whose project has no measure group, as projects store any non-positive
    // group as 0.
    return AnyEdge(GetIncoming(), GetOutgoing(), [group](int edgeGroup) { return edgeGroup == group; });
}
