#pragma once

#include "framework/data/RsBase.h"

// A railway bridge (table InfraMosty) on a line section.
class CRsInfraMosty : public CZyrDynCreate<CRsInfraMosty, CRsBase>
{
public:
    explicit CRsInfraMosty(CZyrDatabase* pDatabase = nullptr);

    long m_nInfraMosty = 0;
    QString m_gInfraMosty;
    long m_nInfraUseky = 0;
    QString m_strIdeMostu;
    QString m_strNazMostu;
    QString m_strPozn;
};
