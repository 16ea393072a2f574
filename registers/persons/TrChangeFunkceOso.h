#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>

class CRsBase;

// Writes the person into every force resource of this node (or of none) that the function fills:
// the person who took the function over becomes the resources' person.
class CTrChangeFunkceOso : public CZyrTransaction
{
public:
    CTrChangeFunkceOso(long nFunkce, long nOsoby, QObject* callingWindow);

    // The user's Yes.
    bool DoPrepare() override;
    // The count of those resources and one UPDATE of them, the count as the message; none found
    // ends the command as an error with nothing written.
    bool Exec() override;

    long GetCount() const { return m_nCount; }

private:
    // The force resources of the function that this node may change.
    QString Condition(CRsBase& forces) const;

    long m_nFunkce;
    long m_nOsoby;
    long m_nCount = 0;
};
