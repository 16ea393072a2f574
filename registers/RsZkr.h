#pragma once

#include "framework/data/RsBase.h"

// An abbreviation and its meaning (table Zkr).
class CRsZkr : public CZyrDynCreate<CRsZkr, CRsBase>
{
public:
    explicit CRsZkr(CZyrDatabase* pDatabase = nullptr);

    long m_nZkr = 0;
    QString m_gZkr;
    QString m_strIdeZkr;
    QString m_strNazZkr;
};
