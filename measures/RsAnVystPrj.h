#pragma once

#include "framework/data/ZyrRecordset.h"

class CRsAnPrj;

// The computed plan of a main project (table AnVystPrj): per project under it its outline code
// and its earliest and latest start and finish offsets in seconds.
class CRsAnVystPrj : public CZyrDynCreate<CRsAnVystPrj, CZyrRecordset>
{
public:
    explicit CRsAnVystPrj(CZyrDatabase* pDatabase = nullptr);

    long m_nAnVystPrj = 0;
    QString m_gAnVystPrj;
    long m_nAnPrjHlv = 0;
    long m_nAnPrj = 0;
    long m_nAnPrjVys = 0;
    QString m_strWBSKod;
    long m_nCasZacPrv = 0;
    long m_nCasKonPrv = 0;
    long m_nCasZacPos = 0;
    long m_nCasKonPos = 0;

    // The planned project, read without lookups of its own.
    CZyrLookup<CRsAnPrj> m_pAnPrj;
};
