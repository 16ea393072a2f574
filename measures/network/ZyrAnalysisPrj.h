#pragma once

class CZyrAnalysisPrjStru;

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
    CZyrAnalysisPrjStru* GetStru() const { return m_stru; }

    // The factor of the project's place in the tree; 1 for a project refused a place.
    double GetFactor() const;

    // Sets the computed and the stored state: what the project's row holds.
    void SetState(int code);
    int GetState() const { return m_state; }
    int GetStoredState() const { return m_storedState; }
    bool IsStateUnchanged() const { return m_state == m_storedState; }

    int GetTaskCount() const { return m_taskCount; }
    int GetActiveCount() const { return m_activeCount; }
    int GetDoneCount() const { return m_doneCount; }
    void ResetTaskCounts();
    // Counts one task of the project's own in the given state.
    void CountTask(int taskState);
    // Adds the counts of a child project, which holds those of its whole subtree.
    void AddTaskCounts(const CZyrAnalysisPrj& child);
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
    int m_state = 0;
    int m_storedState = 0;
    int m_taskCount = 0;
    int m_activeCount = 0;
    int m_doneCount = 0;
};
