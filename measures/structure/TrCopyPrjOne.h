#pragma once

#include "framework/data/transaction/ZyrTransactionCopy.h"

// Copies one project row inside the caller's paste: the copy gets the given processor and solver,
// the kind of a measure or of a procedure, and two new nodes of its own.
class CTrCopyPrjOne : public CZyrTransactionCopy
{
public:
    // Processor and solver 0 (or NULL) give the copy none.
    CTrCopyPrjOne(CZyrTransaction* parent, const CZyrRecordsetClass* recordsetClass, long key, long processor,
                  long solver, bool isMeasure);

    // Off: the copy loses its responsible function, person and measure group.
    void SetKeepResponsibility(bool keep) { m_bKeepResponsibility = keep; }
    bool Exec() override;

    // The nodes the copy was given.
    long GetNewStartNode() const { return m_nNewStartNode; }
    long GetNewEndNode() const { return m_nNewEndNode; }

private:
    long m_nProcessor;
    long m_nSolver;
    bool m_bIsMeasure;
    bool m_bKeepResponsibility = true;
    long m_nNewStartNode = 0;
    long m_nNewEndNode = 0;
};
