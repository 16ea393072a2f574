#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsHlasCast;
class CRsSitPar;

// A parameter (table HlasPar) that a part of a situation report or template asks for: the
// definition it names, once per part, and the value a report filled in.
class CRsHlasPar : public CZyrDynCreate<CRsHlasPar, CRsBase>
{
public:
    explicit CRsHlasPar(CZyrDatabase* pDatabase = nullptr);
    ~CRsHlasPar() override;

    long m_nHlasPar = 0;
    QString m_gHlasPar;
    long m_nHlasCast = 0;
    long m_nSitPar = 0;
    long m_nPorHlasPar = 0;
    QString m_strPoznHlasPar;
    QString m_strHodnParNum;
    QString m_strHodnParText;
    CZyrDateTime m_HodnParDat;

    // The filled values, number, text and date, joined by "; ".
    QString m_varHodnPar;

    CZyrLookup<CRsHlasCast> m_pHlasCast;
    CZyrLookup<CRsSitPar> m_pSitPar;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    bool BeforeSave() override;
    void DefineUniqueKey() override;
};
