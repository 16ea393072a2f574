#pragma once

#include "framework/data/system/RsBase.h"

class CRsOrgStrukt;

// A function (table Funkce) within an organisational unit, which persons are assigned to.
class CRsFunkce : public CZyrDynCreate<CRsFunkce, CRsBase>
{
public:
    explicit CRsFunkce(CZyrDatabase* pDatabase = nullptr);

    long m_nFunkce = 0;
    QString m_gFunkce;
    long m_nOrgStrukt = 0;
    QString m_strNazFunkce;
    long m_nKodFunkce = 0;
    long m_nPorFunkce = 0;

    CZyrLookup<CRsOrgStrukt> m_pOrgStrukt;
    QString m_varNazOrgStruktTree;
    // Set by a form whose function is a lookup beside a unit lookup of the same record: the
    // function is found in, or added to, the unit that the record's key names once saved.
    const long* m_pUnitKey = nullptr;

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    // Only on request: the person functions go with the function, resources and measures are
    // detached.
    void InitForDelete() override;
    void ClearLookupText() override;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void BeforeLookupSave() override;
    // The name within the node and unit.
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void CalculateFields() override;
    void ClearComputedFields() override;
};
