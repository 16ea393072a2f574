#pragma once

#include "framework/data/system/RsBase.h"

// The groups into which a node sorts its crisis measures (table AnPrjSkup).
class CRsAnPrjSkup : public CZyrDynCreate<CRsAnPrjSkup, CRsBase>
{
public:
    explicit CRsAnPrjSkup(CZyrDatabase* pDatabase = nullptr);

    long m_nAnPrjSkup = 0;
    QString m_gAnPrjSkup;
    QString m_strNazAnPrjSkup;
};
