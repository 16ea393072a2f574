#pragma once

#include "framework/data/system/RsBase.h"

class CRsOrgDod;
class CRsOrgStrukt;
class CRsOsoby;
class CRsProstr;
class CRsSmlouvy;
class CRsZpr;

// A processor's need of a means (table Potreby): how much of it, from which supplier, under
// which contract and with which responsible person. A node holds one need per processor,
// catalogue item and supplier.
class CRsPotreby : public CZyrDynCreate<CRsPotreby, CRsBase>
{
public:
    explicit CRsPotreby(CZyrDatabase* pDatabase = nullptr);
    // Without lookups the recordset reads Potreby alone (the delete cascades of the owners).
    CRsPotreby(CZyrDatabase* pDatabase, bool attachLookups);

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

    // The period of the catalogue item, as text.
    QString m_varNameObdobi;

    // Lookups are saved in the order they are attached.
    CZyrLookup<CRsProstr> m_pProstr;
    CZyrLookup<CRsSmlouvy> m_pSmlouvy;
    CZyrLookup<CRsOsoby> m_pOsoby;
    // The supplier, under the alias OrgDod.
    CZyrLookup<CRsOrgDod> m_pOrgDodav;
    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsOrgStrukt> m_pOrgStrukt;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void DefineUniqueKey() override;
};
