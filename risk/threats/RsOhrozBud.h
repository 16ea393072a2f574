#pragma once

#include "framework/data/system/RsBase.h"

class CRsBudovy;
class CRsOhrozeni;

// A building or area threatened by a threat (table OhrozBud), at most once per threat of a node;
// with the address mode on each row shows the building's address.
class CRsOhrozBud : public CZyrDynCreate<CRsOhrozBud, CRsBase>
{
public:
    explicit CRsOhrozBud(CZyrDatabase* pDatabase = nullptr);
    // Without lookups for a dependant that is only deleted or copied.
    CRsOhrozBud(CZyrDatabase* pDatabase, bool withLookups);

    // Joins the building and its address, from which every row composes varBudovyAdresa.
    void UseBuildingAddress();

    long m_nOhrozBud = 0;
    QString m_gOhrozBud;
    long m_nOhrozeni = 0;
    long m_nBudovy = 0;
    // "Misto, PSC, Ulice" of the building, each part only when present.
    QString m_varBudovyAdresa;

    CZyrLookup<CRsOhrozeni> m_pOhrozeni;
    CZyrLookup<CRsBudovy> m_pBudovy;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void DefineUniqueKey() override;
    void OnBeforeOpen() override;
    void ClearComputedFields() override;
    void OnRowChanged() override;

private:
    bool m_bBuildingAddress = false;
};
