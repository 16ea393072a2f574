#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

// Gives every chapter of a document the document's processor, in one transaction.
class CTrKpSetZpr : public CZyrTransaction
{
public:
    // nZpr: the document's processor; 0 for a solver's document, which the command refuses.
    CTrKpSetZpr(long nKp, long nZpr, QObject* callingWindow);

    bool DoPrepare() override;
    bool Exec() override;

private:
    long m_nKp;
    long m_nZpr;
};
