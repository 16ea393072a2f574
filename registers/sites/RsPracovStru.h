#pragma once

#include "framework/data/RsBase.h"

class CRsPracov;

// A link of the workplace hierarchy (table PracovStru): the subordinate workplace and the
// managing one.
class CRsPracovStru : public CZyrDynCreate<CRsPracovStru, CRsBase>
{
public:
    explicit CRsPracovStru(CZyrDatabase* pDatabase = nullptr);

    long m_nPracovStru = 0;
    QString m_gPracovStru;
    long m_nPracov = 0;
    long m_nPracovVys = 0;

    CZyrLookup<CRsPracov> m_pPracov;
    CZyrLookup<CRsPracov> m_pPracovVys;
};
