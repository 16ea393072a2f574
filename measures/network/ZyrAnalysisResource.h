#pragma once

#include <QtGlobal>

// One resource of a network: its initial state and, after a computation, its state after the last
// event and the extremes of its course.
class CZyrAnalysisResource
{
public:
    CZyrAnalysisResource(int key, quint32 index) : m_key(key), m_index(index) {}

    int GetKey() const { return m_key; }
    double GetInitialState() const { return m_initialState; }
    void SetInitialState(double quantity) { m_initialState = quantity; }
    double GetState() const { return m_state; }
    double GetNeed() const { return m_need; }
    double GetNeedTime() const { return m_needTime; }
    double GetMinState() const { return m_minState; }
    double GetMaxNeed() const { return m_maxNeed; }
    double GetMaxBalance() const { return m_maxBalance; }
    double GetMinBalance() const { return m_minBalance; }
    qint64 GetNeedChangeTime() const { return m_needChangeTime; }

private:
    friend class CZyrAnalysisTime;

    int m_key;
    // Position in the order of adding, for the per-requirement arrays of the computation.
    quint32 m_index;
    double m_initialState = 0;
    double m_state = 0;
    double m_need = 0;
    double m_needTime = 0;
    double m_minState = 0;
    double m_maxNeed = 0;
    double m_maxBalance = 0;
    double m_minBalance = 0;
    qint64 m_needChangeTime = 0;
};
