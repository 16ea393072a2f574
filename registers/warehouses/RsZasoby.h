#pragma once

#include "framework/data/system/RsBase.h"
#include "registers/sites/SkladyFlagMaster.h"

class CRsOrgDod;
class CRsOrgStrukt;
class CRsOsoby;
class CRsProstr;
class CRsSklady;
class CRsSmlouvy;
class CRsZpr;

// A supply (table Zasoby): a plan processor holds a stock of a catalogue item in one of its
// warehouses, with the quantity available, the supplier and the person who answers for it. A
// node holds at most one supply of an item per processor and warehouse.
class CRsZasoby : public CZyrDynCreate<CRsZasoby, CRsBase>, public CSkladyFlagMaster
{
public:
    explicit CRsZasoby(CZyrDatabase* pDatabase = nullptr);
    // Without lookups the recordset reads Zasoby alone (the delete cascades of the owners).
    CRsZasoby(CZyrDatabase* pDatabase, bool attachLookups);

    QString GetSkladyStoreFlag() const override { return QStringLiteral("JeProstr"); }

    long m_nZasoby = 0;
    QString m_gZasoby;
    long m_nZpr = 0;
    long m_nProstr = 0;
    QString m_strMnoZasoby;
    QString m_strMnoSmlouvy;
    long m_nSmlouvy = 0;
    long m_nOrgDodav = 0;
    long m_nOsoby = 0;
    long m_nOrgStrukt = 0;
    long m_nSkladu = 0;

    CZyrLookup<CRsProstr> m_pProstr;
    CZyrLookup<CRsSmlouvy> m_pSmlouvy;
    CZyrLookup<CRsOsoby> m_pOsoby;
    // The supplier, under the alias OrgDod.
    CZyrLookup<CRsOrgDod> m_pOrgDod;
    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsOrgStrukt> m_pOrgStrukt;
    CZyrLookup<CRsSklady> m_pSklady;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void DefineUniqueKey() override;
};
