#pragma once

#include "framework/data/system/RsBase.h"

class CRsOrgDod;
class CRsOrgStrukt;
class CRsOsoby;
class CRsSluzby;
class CRsSmlouvy;
class CRsZpr;

// The state of a service a processor needs (table SluzbyStav): which supplier secures it, under
// which contract and with which responsible person. A node holds one state per processor,
// service and supplier.
class CRsSluzbyStav : public CZyrDynCreate<CRsSluzbyStav, CRsBase>
{
public:
    explicit CRsSluzbyStav(CZyrDatabase* pDatabase = nullptr);
    // Without lookups the recordset reads SluzbyStav alone (the delete cascades of the owners).
    CRsSluzbyStav(CZyrDatabase* pDatabase, bool attachLookups);

    long m_nSluzbyStav = 0;
    QString m_gSluzbyStav;
    long m_nSluzby = 0;
    long m_nZpr = 0;
    long m_nOrgDodav = 0;
    long m_nSmlouvy = 0;
    long m_nOsoby = 0;
    long m_nOrgStrukt = 0;

    // Lookups are saved in the order they are attached.
    CZyrLookup<CRsOsoby> m_pOsoby;
    // The supplier, under the alias OrgDod.
    CZyrLookup<CRsOrgDod> m_pOrgDodav;
    CZyrLookup<CRsSluzby> m_pSluzby;
    CZyrLookup<CRsSmlouvy> m_pSmlouvy;
    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsOrgStrukt> m_pOrgStrukt;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void DefineUniqueKey() override;
};
