#pragma once

#include "framework/data/RsBase.h"

// A kind of stock (table DruhZasob) of a node.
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

// The kinds of stock that are not cancelled.
class CRsDruhZasobPlatny : public CZyrDynCreate<CRsDruhZasobPlatny, CRsDruhZasob>
{
public:
    explicit CRsDruhZasobPlatny(CZyrDatabase* pDatabase = nullptr);
};
