#pragma once

#include "framework/data/RsBase.h"

// A value offered for a situation-report parameter (table SitParHodn).
class CRsSitParHodn : public CZyrDynCreate<CRsSitParHodn, CRsBase>
{
public:
    explicit CRsSitParHodn(CZyrDatabase* pDatabase = nullptr);

    long m_nSitParHodn = 0;
    QString m_gSitParHodn;
    long m_nSitPar = 0;
    long m_nPorSitParHodn = 0;
    QString m_strHodnParText;
    double m_dHodnParNum = 0;
};

// The text values of a parameter.
class CRsSitParHodnText : public CZyrDynCreate<CRsSitParHodnText, CRsSitParHodn>
{
public:
    explicit CRsSitParHodnText(CZyrDatabase* pDatabase = nullptr);
};

// The numeric values of a parameter.
class CRsSitParHodnNum : public CZyrDynCreate<CRsSitParHodnNum, CRsSitParHodn>
{
public:
    explicit CRsSitParHodnNum(CZyrDatabase* pDatabase = nullptr);
};
