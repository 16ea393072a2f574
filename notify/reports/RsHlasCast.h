#pragma once

#include "framework/data/system/RsBase.h"

class CRsHlas;

// A part (table HlasCast) of a situation report or template, numbered within its report and
// deleted with the parameters it asks for.
class CRsHlasCast : public CZyrDynCreate<CRsHlasCast, CRsBase>
{
public:
    explicit CRsHlasCast(CZyrDatabase* pDatabase = nullptr);
    ~CRsHlasCast() override;

    void InitForDelete() override;
    void ClearLookupText() override;

    long m_nHlasCast = 0;
    QString m_gHlasCast;
    long m_nHlas = 0;
    long m_nPorHlasCast = 0;
    QString m_strNazHlasCast;
    QString m_strKomHlasCast;
    QString m_strPoznHlasCast;
    CZyrLookup<CRsHlas> m_pHlas;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    bool BeforeSave() override;
    void DefineUniqueKey() override;
};
