#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

// Finds, and with the create flag creates, the receiving accounting item of one item: the counter
// item of an accounting item of this node in the given record store and inventory group. The transfer
// form runs it for the incoming side of an item, the plan command as a step of its own.
class CTrEvidVydToPriPol : public CZyrTransaction
{
public:
    CTrEvidVydToPriPol(long sourceKey, bool create, long store, long group, QObject* callingWindow);
    CTrEvidVydToPriPol(long sourceKey, bool create, long store, long group, CZyrTransaction* parent);

    // The source accounting item exists and is this node's.
    bool DoPrepare() override;
    bool Exec() override;

    // The counter item's key after Execute; 0 when none was found or made.
    long GetCounterKey() const { return m_nCounterKey; }

private:
    long m_nSourceKey;
    bool m_bCreate;
    long m_nStore;
    long m_nGroup;
    long m_nCounterKey = 0;
};
