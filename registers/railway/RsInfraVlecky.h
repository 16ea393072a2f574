#pragma once

#include "framework/data/RsBase.h"

// A siding (table InfraVlecky) of a node.
class CRsInfraVlecky : public CZyrDynCreate<CRsInfraVlecky, CRsBase>
{
public:
    explicit CRsInfraVlecky(CZyrDatabase* pDatabase = nullptr);

    long m_nInfraVlecky = 0;
    QString m_gInfraVlecky;
    QString m_strIdeVlecky;
    QString m_strNazVlecky;
    QString m_strPozn;
};
