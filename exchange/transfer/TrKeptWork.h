#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

// A command whose last step waits for the run's outcome: what it says or finishes after its work
// must not happen before the commit has kept that work, nor when the commit undid it.
class CTrKeptWork : public CZyrTransaction
{
protected:
    using CZyrTransaction::CZyrTransaction;

    // The work marks itself done when it ends well.
    void SetWorkDone() { m_bWorkDone = true; }
    // After a run that kept the work.
    virtual void OnWorkKept() {}
    // After a run whose work failed, was declined or was undone.
    virtual void OnWorkUndone() {}

private:
    void OnFinished() final;

    bool m_bWorkDone = false;
};
