#pragma once

#include "framework/data/system/RsBase.h"

class CRsBudovy;
class CRsEvidInventSkup;
class CRsEvidSklady;
class CRsSklady;
class CRsUdal;

// An inventory (table EvidInvent): the header of one stocktaking with the page settings of its printed list, and
// its scope: an inventory group with a record store or a stock event, or a logistics organisation with its unit
// and branch, optionally with a warehouse.
class CRsEvidInvent : public CZyrDynCreate<CRsEvidInvent, CRsBase>
{
public:
    explicit CRsEvidInvent(CZyrDatabase* pDatabase = nullptr);

    long m_nEvidInvent = 0;
    QString m_gEvidInvent;
    long m_nEvidInventSkup = 0;
    long m_nEvidSkladu = 0;
    long m_nUdal = 0;
    // The warehouse of a logistics inventory.
    long m_nSkladu = 0;
    QString m_strNazEvidInvent;
    CZyrDateTime m_DatEvidInvent;
    QString m_strCisloJednaci;
    long m_nPocPolStr = 0;
    long m_nVytiskCislo = 0;
    long m_nPrilohaCislo = 0;
    QString m_strNazOrg1;
    QString m_strNazOrg2;
    QString m_strNazOrgStrukt1;
    QString m_strNazOrgStrukt2;

    CZyrLookup<CRsEvidInventSkup> m_pEvidInventSkup;
    CZyrLookup<CRsEvidSklady> m_pEvidSklady;
    CZyrLookup<CRsUdal> m_pUdal;
    CZyrLookup<CRsSklady> m_pSklady;

    // Joins the group, the record store, its building and the building's organisation into the query, after
    // Initialize; the building, for joining more of it.
    CRsBudovy* UseStoreBuilding();

protected:
    // A new inventory is named "Inventura", dated today and prints 15 items per page.
    void SetDefaultValues() override;
    // One inventory per scope in the node: group, store, event, warehouse and the organisation names.
    void DefineUniqueKey() override;
};
