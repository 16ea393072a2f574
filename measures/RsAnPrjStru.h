#pragma once

#include "framework/data/RsBase.h"

// A place of a project (table AnPrjStru) in the hierarchy of projects: the child project under
// its parent.
class CRsAnPrjStru : public CZyrDynCreate<CRsAnPrjStru, CRsBase>
{
public:
    explicit CRsAnPrjStru(CZyrDatabase* pDatabase = nullptr);

    long m_nAnPrjStru = 0;
    QString m_gAnPrjStru;
    long m_nAnPrj = 0;
    long m_nAnPrjVys = 0;
};
