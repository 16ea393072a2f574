#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsFunkce;
class CRsOsoby;

// A function assignment (table OsobyFunkce): a person holds a function, the main one or another,
// from a start to an end date.
class CRsOsobyFunkce : public CZyrDynCreate<CRsOsobyFunkce, CRsBase>
{
public:
    explicit CRsOsobyFunkce(CZyrDatabase* pDatabase = nullptr);

    long m_nOsobyFunkce = 0;
    QString m_gOsobyFunkce;
    long m_nOsoby = 0;
    long m_nFunkce = 0;
    QString m_strJeHlavni;
    CZyrDateTime m_datZacFunkce;
    CZyrDateTime m_datKonFunkce;

    CZyrLookup<CRsOsoby> m_pOsoby;
    CZyrLookup<CRsFunkce> m_pFunkce;
    QString m_varNazOrgStruktTree;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A person holds a function once and has at most one main function.
    void DefineUniqueKey() override;
    // The tree name of the function's unit, where the function and its unit are joined.
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void CalculateFields() override;
    void ClearComputedFields() override;
};
