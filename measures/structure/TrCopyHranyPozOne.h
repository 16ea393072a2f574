#pragma once

#include "framework/data/transaction/ZyrTransactionCopy.h"

// Copies one requirement row inside the caller's paste onto the new edge, with its resource and
// every other value as they are. A requirement that its recordset refuses is not inserted, and the
// paste goes on: IsCopied tells.
class CTrCopyHranyPozOne : public CZyrTransactionCopy
{
public:
    CTrCopyHranyPozOne(CZyrTransaction* parent, const CZyrRecordsetClass* recordsetClass, long key, long newEdge);

    bool Exec() override;

private:
    long m_nNewEdge;
};
