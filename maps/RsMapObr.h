#pragma once

#include "framework/data/RsBase.h"

// A map icon (table MapObr) with its picture.
class CRsMapObr : public CZyrDynCreate<CRsMapObr, CRsBase>
{
public:
    explicit CRsMapObr(CZyrDatabase* pDatabase = nullptr);

    long m_nMapObr = 0;
    QString m_gMapObr;
    QString m_strNazMapObr;
    CLongBinary m_Obr;
};
