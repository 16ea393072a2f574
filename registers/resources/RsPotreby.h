#pragma once

#include "framework/data/RsBase.h"

class CRsOrg;
class CRsOrgStrukt;
class CRsOsoby;
class CRsSmlouvy;
class CRsZpr;

// A processor's need of a means (table Potreby): how much of it, from which supplier, under
// which contract and with which responsible person.
class CRsPotreby : public CZyrDynCreate<CRsPotreby, CRsBase>
{
public:
    explicit CRsPotreby(CZyrDatabase* pDatabase = nullptr);

    long m_nPotreby = 0;
    QString m_gPotreby;
    long m_nZpr = 0;
    long m_nProstr = 0;
    QString m_strMnoNezbytne;
    QString m_strMnoSmlouvy;
    long m_nSmlouvy = 0;
    long m_nOrgDodav = 0;
    long m_nOsoby = 0;
    long m_nOrgStrukt = 0;
    QString m_strPlany;

    CZyrLookup<CRsSmlouvy> m_pSmlouvy;
    CZyrLookup<CRsOsoby> m_pOsoby;
    CZyrLookup<CRsOrg> m_pOrgDodav;
    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsOrgStrukt> m_pOrgStrukt;
};
