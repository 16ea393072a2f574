#pragma once

#include "framework/data/system/RsBase.h"

// The groups into which a node sorts its stored images (table ObrSkup).
class CRsObrSkup : public CZyrDynCreate<CRsObrSkup, CRsBase>
{
public:
    explicit CRsObrSkup(CZyrDatabase* pDatabase = nullptr);

    long m_nObrSkup = 0;
    QString m_gObrSkup;
    QString m_strNazObrSkup;
};
