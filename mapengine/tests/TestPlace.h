#pragma once

#include "framework/data/system/RsBase.h"
#include "mapengine/objects/RsShp.h"

// A register row with a place on the map, as the registers keep one: its map object is a lookup
// on nShp, found or inserted when the row is saved. The registers sit above the map engine, so a
// table of the test stands in for theirs.
class CRsTestMisto : public CZyrDynCreate<CRsTestMisto, CRsBase>
{
public:
    explicit CRsTestMisto(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("TestMisto"));
        AddKeyColumn(QStringLiteral("nTestMisto"), &m_nTestMisto);
        AddGuidColumn(QStringLiteral("gTestMisto"), &m_gTestMisto);
        AddColumn(QStringLiteral("NazTestMisto"), &m_strNazTestMisto);
        AddColumn(QStringLiteral("nShp"), &m_nShp);
        m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));
    }

    long m_nTestMisto = 0;
    QString m_gTestMisto;
    QString m_strNazTestMisto;
    long m_nShp = 0;
    CZyrLookup<CRsShp> m_pShp;
};
