#pragma once

#include "framework/data/RsBase.h"

class CRsOrg;
class CRsOrgStrukt;
class CRsOsoby;
class CRsSluzby;
class CRsSmlouvy;
class CRsZpr;

// The state of a service a processor needs (table SluzbyStav): which supplier secures it, under
// which contract and with which responsible person.
class CRsSluzbyStav : public CZyrDynCreate<CRsSluzbyStav, CRsBase>
{
public:
    explicit CRsSluzbyStav(CZyrDatabase* pDatabase = nullptr);

    long m_nSluzbyStav = 0;
    QString m_gSluzbyStav;
    long m_nSluzby = 0;
    long m_nZpr = 0;
    long m_nOrgDodav = 0;
    long m_nSmlouvy = 0;
    long m_nOsoby = 0;
    long m_nOrgStrukt = 0;

    CZyrLookup<CRsOsoby> m_pOsoby;
    CZyrLookup<CRsOrg> m_pOrgDodav;
    CZyrLookup<CRsSmlouvy> m_pSmlouvy;
    CZyrLookup<CRsSluzby> m_pSluzby;
    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsOrgStrukt> m_pOrgStrukt;
};
