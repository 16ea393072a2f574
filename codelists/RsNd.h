#pragma once

#include "framework/data/system/RsBase.h"

class CRsRezorty;

// The code list of essential supplies (table Nd), per node, each with the department responsible
// for it; the client authority's rows are locked, a row may be cancelled.
class CRsNd : public CZyrDynCreate<CRsNd, CRsBase>
{
public:
    explicit CRsNd(CZyrDatabase* pDatabase = nullptr);

    long m_nNd = 0;
    QString m_gNd;
    QString m_strIdeNd;
    QString m_strNazNd;
    QString m_strJeZruseno;
    QString m_strJeTpkv;
    QString m_strIdeTpkv;
    long m_nRezortu = 0;
    CZyrLookup<CRsRezorty> m_pRezorty;
};
