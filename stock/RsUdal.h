#pragma once

#include "framework/data/RsBase.h"

class CRsAnPrj;

// A stock event (table Udal) with its solution.
class CRsUdal : public CZyrDynCreate<CRsUdal, CRsBase>
{
public:
    explicit CRsUdal(CZyrDatabase* pDatabase = nullptr);

    long m_nUdal = 0;
    QString m_gUdal;
    QString m_strIdeEvidUdal;
    long m_nAnPrj = 0;
    long m_nKodReseni = 0;
    CZyrLookup<CRsAnPrj> m_pAnPrj;
};
