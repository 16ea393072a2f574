#pragma once

#include "framework/data/RsBase.h"

// A traffic point of the railway network (table InfraDopravny): a station, stop, junction or
// another named point, which contacts and line sections refer to.
class CRsInfraDopravny : public CZyrDynCreate<CRsInfraDopravny, CRsBase>
{
public:
    explicit CRsInfraDopravny(CZyrDatabase* pDatabase = nullptr);

    long m_nInfraDopravny = 0;
    QString m_gInfraDopravny;
    QString m_strIdeDopravny;
    QString m_strNazDopravny;
    QString m_strNazTarifni;
    QString m_strPozn;
};
