#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

class CZyrDatabase;

// Deletes every vertex and shape row of a map object and keeps the object itself, with JeXY "N".
// On its own it asks first and refuses another node's object; nested in a parent command it asks
// nothing and works inside the parent's transaction.
class CTrDelShpObj : public CZyrTransaction
{
public:
    CTrDelShpObj(long nShp, QObject* pOwnerView);
    CTrDelShpObj(long nShp, CZyrTransaction* pParent);

    bool DoPrepare() override;
    bool Exec() override;

    // The statements that remove the geometry of the map object, each with its deletion-log rows;
    // false with the database's text in the database's SQL error.
    static bool DeleteGeometry(CZyrDatabase& database, long nShp);

private:
    long m_nShp;
};
