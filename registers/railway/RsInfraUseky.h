#pragma once

#include "framework/data/RsBase.h"

// A line section (table InfraUseky) between two traffic points of a line or a siding.
class CRsInfraUseky : public CZyrDynCreate<CRsInfraUseky, CRsBase>
{
public:
    explicit CRsInfraUseky(CZyrDatabase* pDatabase = nullptr);

    long m_nInfraUseky = 0;
    QString m_gInfraUseky;
    long m_nInfraDopravnyZ = 0;
    long m_nInfraDopravnyDo = 0;
    long m_nInfraTrate = 0;
    long m_nInfraVlecky = 0;
    QString m_strIdeUseku;
    QString m_strPozn;
};
