#pragma once

#include "framework/data/RsBase.h"

// A map drawing of a node (table MapZakr), known by its identifier and name.
class CRsMapZakr : public CZyrDynCreate<CRsMapZakr, CRsBase>
{
public:
    explicit CRsMapZakr(CZyrDatabase* pDatabase = nullptr);

    void InitForDelete() override;

    long m_nMapZakr = 0;
    QString m_gMapZakr;
    QString m_strIdeZakr;
    QString m_strNazZakr;
    QString m_strPozn;
};
