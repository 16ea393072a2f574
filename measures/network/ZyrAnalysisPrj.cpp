#include "measures/network/ZyrAnalysisPrj.h"

#include "measures/network/ZyrAnalysisPrjStru.h"

namespace {

constexpr int kStateActive = 1;
constexpr int kStateDone = 2;

} // namespace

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

void CZyrAnalysisPrj::ResetTaskCounts()
{
    m_taskCount = 0;
    m_activeCount = 0;
    m_doneCount = 0;
}

void CZyrAnalysisPrj::CountTask(int taskState)
{
    ++m_taskCount;
    if (taskState == kStateActive || taskState == kStateDone)
        ++m_activeCount;
    if (taskState == kStateDone)
        ++m_doneCount;
}

void CZyrAnalysisPrj::AddTaskCounts(const CZyrAnalysisPrj& child)
{
    m_taskCount += child.m_taskCount;
    m_activeCount += child.m_activeCount;
    m_doneCount += child.m_doneCount;
}

void CZyrAnalysisPrj::DeriveState()
{
    m_state = 0;
    if (m_activeCount > 0)
        m_state = kStateActive;
    if (m_taskCount == m_doneCount)
        m_state = kStateDone;
}
