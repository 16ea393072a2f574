#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>

// Command 1392: the ministry keeps its persons in two nodes; this carries the function
// assignments and the addresses of each person of the target node from the same person of the
// source node (same names in any letter case, identifier up to its first "."), creating the
// units and functions in the target organisation as needed.
class CTrInterniQBVBudSpoj : public CZyrTransaction
{
public:
    CTrInterniQBVBudSpoj(long sourceNode, long targetNode);

protected:
    bool Exec() override;

private:
    // Adds the source person's functions that the target person does not hold yet.
    void CopyFunctions(long sourcePerson, long targetPerson, long targetOrg);
    bool HoldsFunction(long person, long org, const QString& function, const QString& unitId);
    QString ParentIdentifier(long parentUnit);

    long m_nSourceNode;
    long m_nTargetNode;
};
