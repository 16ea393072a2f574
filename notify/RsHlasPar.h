#pragma once

#include "framework/data/RsBase.h"

// A parameter (table HlasPar) of a situation report, of a parameter of the catalogue.
class CRsHlasPar : public CZyrDynCreate<CRsHlasPar, CRsBase>
{
public:
    explicit CRsHlasPar(CZyrDatabase* pDatabase = nullptr);

    long m_nHlasPar = 0;
    QString m_gHlasPar;
    long m_nSitPar = 0;
    QString m_strHodnParText;
    double m_dHodnParNum = 0;
};
