#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

// Pastes a task from the memory into a procedure, just after the target task (first without one):
// the later tasks move down by one, and the copy runs from the procedure's start node to its end
// node. A task of another node comes without its requirements.
class CTrCopyHrany : public CZyrTransaction
{
public:
    // Target task 0: the copy becomes the first task of the target project.
    CTrCopyHrany(long sourceTask, long targetTask, long targetProject, QObject* callingWindow);

    bool DoPrepare() override;
    bool Exec() override;

    long GetNewTaskKey() const { return m_nNewTask; }

private:
    // False when the tasks cannot be read.
    bool ShiftTaskOrder();
    void CopyTask();
    void CopyTaskNeeds();

    long m_nSourceTask;
    long m_nTargetTask;
    long m_nTargetProject;
    long m_nProcessor = 0;
    long m_nSolver = 0;
    long m_nStartNode = 0;
    long m_nEndNode = 0;
    long m_nOrder = 0;
    long m_nNewTask = 0;
    int m_nCopyNeeds = 1;
};
