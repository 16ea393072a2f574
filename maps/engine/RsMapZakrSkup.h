#pragma once

#include "framework/data/RsBase.h"

// A named group of map drawings (table MapZakrSkup) of a node.
class CRsMapZakrSkup : public CZyrDynCreate<CRsMapZakrSkup, CRsBase>
{
public:
    explicit CRsMapZakrSkup(CZyrDatabase* pDatabase = nullptr);

    long m_nMapZakrSkup = 0;
    QString m_gMapZakrSkup;
    QString m_strNazMapZakrSkup;
};
