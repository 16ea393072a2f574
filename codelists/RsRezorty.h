#pragma once

#include "framework/data/system/RsBase.h"

// The government departments (table Rezorty) that a node keeps as a code list: abbreviation,
// name and code; the client authority's rows are locked, a row may be cancelled.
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

protected:
    // Both the abbreviation and the name are unique within a node.
};

// The departments that are not cancelled, whatever other filter is set.
class CRsRezortyPlatny : public CZyrDynCreate<CRsRezortyPlatny, CRsRezorty>
{
public:
    explicit CRsRezortyPlatny(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase) {}
    QString GetBaseFilter() const override;
};
