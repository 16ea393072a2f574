#pragma once

#include "framework/data/RsBase.h"

// A railway tunnel (table InfraTunely) on a line section.
class CRsInfraTunely : public CZyrDynCreate<CRsInfraTunely, CRsBase>
{
public:
    explicit CRsInfraTunely(CZyrDatabase* pDatabase = nullptr);

    long m_nInfraTunely = 0;
    QString m_gInfraTunely;
    long m_nInfraUseky = 0;
    QString m_strIdeTunelu;
    QString m_strNazTunelu;
    QString m_strPozn;
};
