#pragma once

#include "framework/data/RsBase.h"

// A group of measures (table AnPrjSkup) of a node.
class CRsAnPrjSkup : public CZyrDynCreate<CRsAnPrjSkup, CRsBase>
{
public:
    explicit CRsAnPrjSkup(CZyrDatabase* pDatabase = nullptr);

    long m_nAnPrjSkup = 0;
    QString m_gAnPrjSkup;
    QString m_strNazAnPrjSkup;
};
