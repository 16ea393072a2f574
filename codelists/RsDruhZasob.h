#pragma once

#include "framework/data/system/RsBase.h"

// The kinds of stock of the reserves (table DruhZasob), per node.
class CRsDruhZasob : public CZyrDynCreate<CRsDruhZasob, CRsBase>
{
public:
    explicit CRsDruhZasob(CZyrDatabase* pDatabase = nullptr);

    long m_nDruhZasob = 0;
    QString m_gDruhZasob;
    QString m_strIdeDruhZasob;
    QString m_strNazDruhZasob;
    QString m_strJeZruseno;
    QString m_strJeTpkv;
    QString m_strIdeTpkv;
};

// The kinds of stock that are not cancelled, whatever other filter is set.
class CRsDruhZasobPlatny : public CZyrDynCreate<CRsDruhZasobPlatny, CRsDruhZasob>
{
public:
    explicit CRsDruhZasobPlatny(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase) {}
    QString GetBaseFilter() const override;
};
