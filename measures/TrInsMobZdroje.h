#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

// Turns the force resources of a measure's computed plan into mobile resources of the own node:
// one per plan row, named after the force and its person, with the person's mobile number and
// e-mail address, linked to the force. A second run refreshes what the first one wrote.
class CTrInsMobZdroje : public CZyrTransaction
{
public:
    CTrInsMobZdroje(long measureKey, QObject* callingWindow);

    // The user's Yes; No cancels without a message.
    bool DoPrepare() override;
    bool Exec() override;

private:
    long m_nMeasureKey;
};
