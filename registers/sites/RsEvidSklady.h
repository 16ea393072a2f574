#pragma once

#include "framework/data/RsBase.h"

class CRsBudovyOrg;
class CRsDruhZasob;
class CRsRezorty;

// A record store (table EvidSklady) with its stock kind and department, in a building of an
// organisation.
class CRsEvidSklady : public CZyrDynCreate<CRsEvidSklady, CRsBase>
{
public:
    explicit CRsEvidSklady(CZyrDatabase* pDatabase = nullptr);

    // The next free second symbol of resources among the stores of this installation's node,
    // "1" to "9" and then "A" to "Z", after the highest one given; empty when none is left.
    QString GetNextSymbol();

    long m_nEvidSkladu = 0;
    QString m_gEvidSkladu;
    QString m_strIdeEvidSkladu;
    QString m_strJeTpkv;
    long m_nDruhZasob = 0;
    long m_nRezortu = 0;
    long m_nBudovy = 0;
    QString m_strSymZdroje;
    CZyrLookup<CRsDruhZasob> m_pDruhZasob;
    CZyrLookup<CRsRezorty> m_pRezorty;
};

// The stores with their building joined: the organisation of the building, with its address and
// numbers, is the party a stock document takes from a store.
class CRsEvidSkladyBudovy : public CZyrDynCreate<CRsEvidSkladyBudovy, CRsEvidSklady>
{
public:
    explicit CRsEvidSkladyBudovy(CZyrDatabase* pDatabase = nullptr);

    // Opens the store of the key with its building, the building's organisation and address and
    // its department; false when the open fails. A missing store leaves the recordset at its end.
    bool OpenWithParty(long key);

    CZyrLookup<CRsBudovyOrg> m_pBudovy;
};
