#pragma once

#include "framework/data/RsBase.h"

// A government department (table Rezorty) of a node.
class CRsRezorty : public CZyrDynCreate<CRsRezorty, CRsBase>
{
public:
    explicit CRsRezorty(CZyrDatabase* pDatabase = nullptr);

    long m_nRezortu = 0;
    QString m_gRezortu;
    QString m_strIdeRezortu;
    QString m_strNazRezortu;
    QString m_strJeZruseno;
    QString m_strJeTpkv;
    QString m_strKodRezortu;
};

// The departments that are not cancelled.
class CRsRezortyPlatny : public CZyrDynCreate<CRsRezortyPlatny, CRsRezorty>
{
public:
    explicit CRsRezortyPlatny(CZyrDatabase* pDatabase = nullptr);
};
