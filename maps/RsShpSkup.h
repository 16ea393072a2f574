#pragma once

#include "framework/data/RsBase.h"

// A group of map objects (table ShpSkup).
class CRsShpSkup : public CZyrDynCreate<CRsShpSkup, CRsBase>
{
public:
    explicit CRsShpSkup(CZyrDatabase* pDatabase = nullptr);

    long m_nShpSkup = 0;
    QString m_gShpSkup;
    QString m_strNazShpSkup;
};
