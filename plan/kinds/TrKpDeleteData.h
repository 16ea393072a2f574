#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

// Removes the data links, overview rows, pictures and groups of every chapter of a document, in one
// transaction; the chapters stay. The removed rows are logged, so that nodes that received the
// document lose them too.
class CTrKpDeleteData : public CZyrTransaction
{
public:
    CTrKpDeleteData(long nKp, QObject* callingWindow);

    bool DoPrepare() override;
    bool Exec() override;

private:
    long m_nKp;
};
