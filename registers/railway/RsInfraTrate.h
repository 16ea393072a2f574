#pragma once

#include "framework/data/RsBase.h"

// A railway line (table InfraTrate) of a node.
class CRsInfraTrate : public CZyrDynCreate<CRsInfraTrate, CRsBase>
{
public:
    explicit CRsInfraTrate(CZyrDatabase* pDatabase = nullptr);

    long m_nInfraTrate = 0;
    QString m_gInfraTrate;
    QString m_strIdeTrate;
    QString m_strNazTrate;
};
