#pragma once

#include "framework/data/system/RsBase.h"

class CRsSitPar;

// An allowed value of a situation parameter (table SitParHodn): a text or a number, each once
// within its definition and node. The number is decimal text and compares as a number.
class CRsSitParHodn : public CZyrDynCreate<CRsSitParHodn, CRsBase>
{
public:
    explicit CRsSitParHodn(CZyrDatabase* pDatabase = nullptr);
    ~CRsSitParHodn() override;

    // The plain delete of the framework: the values go with their definition's rights.
    void Delete() override { CZyrRecordset::Delete(); }
    void ClearLookupText() override;

    long m_nSitParHodn = 0;
    QString m_gSitParHodn;
    long m_nSitPar = 0;
    long m_nPorSitParHodn = 0;
    QString m_strHodnParText;
    QString m_strHodnParNum;
    CZyrLookup<CRsSitPar> m_pSitPar;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void DefineUniqueKey() override;
};

// The allowed texts of a parameter.
class CRsSitParHodnText : public CZyrDynCreate<CRsSitParHodnText, CRsSitParHodn>
{
public:
    using CZyrDynCreate::CZyrDynCreate;

    QString GetBaseFilter() const override;
};

// The allowed numbers of a parameter.
class CRsSitParHodnNum : public CZyrDynCreate<CRsSitParHodnNum, CRsSitParHodn>
{
public:
    using CZyrDynCreate::CZyrDynCreate;

    QString GetBaseFilter() const override;
};
