#pragma once

#include "framework/data/system/RsBase.h"

// The purposes for which the client authority's reserves are used (table UcelUziti), per node.
class CRsUcelUziti : public CZyrDynCreate<CRsUcelUziti, CRsBase>
{
public:
    explicit CRsUcelUziti(CZyrDatabase* pDatabase = nullptr);

    long m_nUcelUziti = 0;
    QString m_gUcelUziti;
    QString m_strIdeUcelUziti;
    QString m_strNazUcelUziti;
    QString m_strJeZruseno;
    QString m_strJeTpkv;
    QString m_strIdeTpkv;
};
