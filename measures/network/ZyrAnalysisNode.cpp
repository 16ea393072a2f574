#include "measures/network/ZyrAnalysisNode.h"

#include "measures/network/ZyrAnalysisEdge.h"
#include "measures/network/ZyrAnalysisPrj.h"

#include <algorithm>

namespace {

template <typename Test>
bool AnyEdge(const QList<CZyrAnalysisEdge*>& in, const QList<CZyrAnalysisEdge*>& out, Test test)
{
    const auto matches = [&](const CZyrAnalysisEdge* edge) { return test(edge->GetPrj()->GetMeasureGroup()); };
    return std::any_of(out.begin(), out.end(), matches) || std::any_of(in.begin(), in.end(), matches);
}

} // namespace

bool CZyrAnalysisNode::TouchesMeasureGroup() const
{
    return AnyEdge(m_incoming, m_outgoing, [](int group) { return group > 0; });
}

bool CZyrAnalysisNode::TouchesGroup(int group) const
{
    return AnyEdge(m_incoming, m_outgoing, [group](int edgeGroup) { return edgeGroup == group; });
}
