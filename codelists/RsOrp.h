#pragma once

#include "framework/data/system/RsBase.h"

class CRsCzNuts3;
class CRsCzNuts4;

// The municipalities with extended powers (table Orp) of a node, each in a region and a district
// of the shared territorial classification.
class CRsOrp : public CZyrDynCreate<CRsOrp, CRsBase>
{
public:
    explicit CRsOrp(CZyrDatabase* pDatabase = nullptr);

    long m_nOrp = 0;
    QString m_gOrp;
    long m_nCzNuts3Kraj = 0;
    long m_nCzNuts4Okres = 0;
    QString m_strIdeOrp;
    QString m_strNazOrp;
    CZyrLookup<CRsCzNuts3> m_pCzNuts3;
    CZyrLookup<CRsCzNuts4> m_pCzNuts4;

protected:
    // The classification belongs to no node: no node condition for it.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A name is unique within its node.
};
