#include "measures/network/ZyrAnalysisEvents.h"

#include "measures/network/ZyrAnalysisEdgeNeed.h"

CZyrAnalysisEvent CZyrAnalysisEvents::At(size_t index) const
{
    const Record& record = m_records[index];
    const size_t requirement = record.code & kIndexMask;
    CZyrAnalysisEdgeNeed* const need = (*m_needs)[requirement];
    const int kind = int(record.code >> kKindBit);
    const bool oneShot = (record.code & kOneShot) != 0;
    const double quantity = m_quantities[requirement];
    // A one-shot change moves the state, any other the need: up at the start, down at the finish.
    return {.time = record.time,
            .edge = need->GetEdge(),
            .need = need,
            .kind = kind,
            .stateChange = oneShot ? quantity : 0,
            .stateAfter = record.stateAfter,
            .needChange = oneShot ? 0 : (kind == CZyrAnalysisEvent::kKindStart ? quantity : -quantity),
            .needAfter = record.needAfter,
            .needTimeAfter = record.needTimeAfter};
}
