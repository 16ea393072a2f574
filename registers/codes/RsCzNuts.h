#pragma once

#include "framework/data/RsBase.h"

// The shared classification of the territorial units (table CzNuts): code and name of each unit.
// Its rows belong to no node.
class CRsCzNuts : public CZyrDynCreate<CRsCzNuts, CRsBase>
{
public:
    explicit CRsCzNuts(CZyrDatabase* pDatabase = nullptr);

    long m_nCzNuts = 0;
    QString m_gCzNuts;
    QString m_strKodCzNuts;
    QString m_strNazCzNuts;
};

// The regions (NUTS 3) of the classification, joined under the alias Nuts3.
class CRsCzNuts3 : public CZyrDynCreate<CRsCzNuts3, CRsCzNuts>
{
public:
    explicit CRsCzNuts3(CZyrDatabase* pDatabase = nullptr);
};

// The districts (NUTS 4) of the classification, joined under the alias Nuts4.
class CRsCzNuts4 : public CZyrDynCreate<CRsCzNuts4, CRsCzNuts>
{
public:
    explicit CRsCzNuts4(CZyrDatabase* pDatabase = nullptr);
};
