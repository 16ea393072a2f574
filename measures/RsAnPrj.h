#pragma once

#include "framework/data/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsFunkce;
class CRsOsoby;
class CRsRes;
class CRsZpr;

// A measure, procedure or event solution (table AnPrj) of a node, with its processor or solver and
// its responsible person; the owner of the tasks of its network.
class CRsAnPrj : public CZyrDynCreate<CRsAnPrj, CRsBase>
{
public:
    explicit CRsAnPrj(CZyrDatabase* pDatabase = nullptr);

    long m_nAnPrj = 0;
    QString m_gAnPrj;
    QString m_strIdeAnPrj;
    QString m_strNazAnPrj;
    long m_nRes = 0;
    CZyrDateTime m_DatZac;
    long m_nFunkce = 0;
    long m_nZpr = 0;
    long m_nOsoby = 0;
    CZyrLookup<CRsRes> m_pRes;
    CZyrLookup<CRsFunkce> m_pFunkce;
    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsOsoby> m_pOsoby;
};
