#pragma once

#include "framework/data/RsBase.h"

// A situation parameter (table SitPar) of the catalogue that report parameters take their values for.
class CRsSitPar : public CZyrDynCreate<CRsSitPar, CRsBase>
{
public:
    explicit CRsSitPar(CZyrDatabase* pDatabase = nullptr);

    long m_nSitPar = 0;
    QString m_gSitPar;
    QString m_strNazSitPar;
};
