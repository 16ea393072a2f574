#pragma once

#include "framework/data/system/RsBase.h"

// The units of measure (table MJ) of the means catalogue, per node; the client authority's rows
// are locked, a row may be cancelled.
class CRsMJ : public CZyrDynCreate<CRsMJ, CRsBase>
{
public:
    explicit CRsMJ(CZyrDatabase* pDatabase = nullptr);

    long m_nMJ = 0;
    QString m_gMJ;
    QString m_strIdeMJ;
    QString m_strNazMJ;
    QString m_strKodMJ;
    QString m_strJeZruseno;
    QString m_strJeTpkv;

    void ClearLookupText() override { m_strIdeMJ.clear(); }

protected:
    // The node-data import merges an imported unit into the local one.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
};

// The units that are not cancelled: only JeZruseno exactly "N" counts as valid.
class CRsMJPlatny : public CZyrDynCreate<CRsMJPlatny, CRsMJ>
{
public:
    using CZyrDynCreate::CZyrDynCreate;

    QString GetBaseFilter() const override;
};
