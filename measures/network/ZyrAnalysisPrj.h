#pragma once

#include <QtGlobal>

class CZyrAnalysisPrjStru;

// The tasks of a project's subtree: how many, how many of them active or done, how many done.
struct CZyrAnalysisTaskCounts
{
    static constexpr int kStateActive = 1;
    static constexpr int kStateDone = 2;

    int tasks = 0;
    int active = 0;
    int done = 0;

    // Counts one task in the given state; inline, as the walk over the edges counts every task.
    void Count(int taskState)
    {
        ++tasks;
        if (taskState == kStateActive || taskState == kStateDone)
            ++active;
        if (taskState == kStateDone)
            ++done;
    }
    void Add(const CZyrAnalysisTaskCounts& child)
    {
        tasks += child.tasks;
        active += child.active;
        done += child.done;
    }
};

// One project of a network (the main project, a procedure, a linked measure) with the fulfilment
// state computed from the tasks of its subtree.
class CZyrAnalysisPrj
{
public:
    CZyrAnalysisPrj(int key, int startNodeKey, int endNodeKey, double intensity, int measureGroup);

    int GetKey() const { return m_key; }
    int GetStartNodeKey() const { return m_startNodeKey; }
    int GetEndNodeKey() const { return m_endNodeKey; }
    double GetIntensity() const { return m_intensity; }
    int GetMeasureGroup() const { return m_measureGroup; }
    // The project's place among the model's projects, by which a computation counts its tasks.
    quint32 GetIndex() const { return m_index; }
    CZyrAnalysisPrjStru* GetStru() const { return m_stru; }

    // The factor of the project's place in the tree; 1 for a project refused a place.
    double GetFactor() const;

    // Sets the computed and the stored state: what the project's row holds.
    void SetState(int code);
    int GetState() const { return m_state; }
    int GetStoredState() const { return m_storedState; }
    bool IsStateUnchanged() const { return m_state == m_storedState; }

    int GetTaskCount() const { return m_counts.tasks; }
    int GetActiveCount() const { return m_counts.active; }
    int GetDoneCount() const { return m_counts.done; }
    // The counts of the tasks of the whole subtree.
    void SetTaskCounts(const CZyrAnalysisTaskCounts& counts) { m_counts = counts; }
    // Done when every task of the subtree is done, active when any is active or done.
    void DeriveState();

private:
    // The model links a project with its structure entry as it adds both.
    friend class CZyrAnalysis;

    int m_measureGroup;
    int m_key;
    int m_startNodeKey;
    int m_endNodeKey;
    double m_intensity;
    CZyrAnalysisPrjStru* m_stru = nullptr;
    quint32 m_index = 0;
    int m_state = 0;
    int m_storedState = 0;
    CZyrAnalysisTaskCounts m_counts;
};
