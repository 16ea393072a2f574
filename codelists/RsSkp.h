#pragma once

#include "framework/data/system/RsBase.h"

// The SKP product classification (table Skp) that catalogue items and services refer to.
class CRsSkp : public CZyrDynCreate<CRsSkp, CRsBase>
{
public:
    explicit CRsSkp(CZyrDatabase* pDatabase = nullptr);

    void ClearLookupText() override { m_strKodSkp.clear(); }

    long m_nSkp = 0;
    QString m_gSkp;
    QString m_strNazSkp;
    QString m_strKodSkp;
};
