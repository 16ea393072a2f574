#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/platform/values/PseudoNull.h"

// The territorial units of a node (table CzNuts): regions and districts with their NUTS code and
// name, one code per node. As a lookup a unit is found by its code, renamed from the master and
// inserted when missing.
class CRsCzNuts : public CZyrDynCreate<CRsCzNuts, CRsBase>
{
public:
    explicit CRsCzNuts(CZyrDatabase* pDatabase = nullptr);

    void ClearLookupText() override { m_strKodCzNuts.clear(); }

    long m_nCzNuts = 0;
    QString m_gCzNuts;
    long m_nUrovenNuts = 0;
    QString m_strKodCzNuts;
    QString m_strNazCzNuts;
    QString m_strIdeOkresu;

protected:
    // The NUTS level of the view's rows, NULL for the whole table.
    long m_nLevel = kPseudoNullLong;

    // A new row takes the level of its view, 0 outside the views.
    void SetDefaultValues() override;
};

// The regions (NUTS 3) of the classification, joined under the alias Nuts3.
class CRsCzNuts3 : public CZyrDynCreate<CRsCzNuts3, CRsCzNuts>
{
public:
    explicit CRsCzNuts3(CZyrDatabase* pDatabase = nullptr);

    QString GetBaseFilter() const override;
};

// The districts (NUTS 4) of the classification, joined under the alias Nuts4.
class CRsCzNuts4 : public CZyrDynCreate<CRsCzNuts4, CRsCzNuts>
{
public:
    explicit CRsCzNuts4(CZyrDatabase* pDatabase = nullptr);

    QString GetBaseFilter() const override;
};
