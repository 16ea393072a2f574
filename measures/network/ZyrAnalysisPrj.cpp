/*
 * Keeps a project's stored state beside the one derived from its task counts, so the two can be
 * compared.
 */
#include "measures/network/ZyrAnalysisPrj.h"

#include "measures/network/ZyrAnalysisPrjStru.h"

CZyrAnalysisPrj::CZyrAnalysisPrj(int key, int startNodeKey, int endNodeKey, double intensity, int measureGroup)
    : m_measureGroup(measureGroup > 0 ? measureGroup : 0), m_key(key), m_startNodeKey(startNodeKey),
      m_endNodeKey(endNodeKey), m_intensity(intensity)
{
}

double CZyrAnalysisPrj::GetFactor() const
{
    return m_stru ? m_stru->GetFactor() : 1.0;
}

void CZyrAnalysisPrj::SetState(int code)
{
    m_state = code;
    m_storedState = code;
}

void CZyrAnalysisPrj::DeriveState()
{
    m_state = 0;
    if (m_counts.active > 0)
        m_state = CZyrAnalysisTaskCounts::kStateActive;
    // Tested last because done tasks also count as active: 3 of 3 done gives done, 1 of 3 active.
    // Zero tasks would also give done, so the computation skips such projects.
    if (m_counts.tasks == m_counts.done)
        m_state = CZyrAnalysisTaskCounts::kStateDone;
}
