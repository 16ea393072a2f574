#pragma once

#include "framework/data/system/RsBase.h"

class CRsDoc;
class CRsDuslSkup;

// A consequence of the node's register (table Dusledky), named once per node, in its group, with
// the average impact that every threat having it takes over.
class CRsDusledky : public CZyrDynCreate<CRsDusledky, CRsBase>
{
public:
    explicit CRsDusledky(CZyrDatabase* pDatabase = nullptr);

    void ClearLookupText() override;
    // The average impact shows its three decimals.
    bool TrimsTrailingZeros(int nField) const override;

    long m_nDusledku = 0;
    QString m_gDusledku;
    QString m_strNazDusledku;
    QString m_strIdeDusledku;
    long m_nDocPopDusledku = 0;
    long m_nDuslSkup = 0;
    QString m_strDopadPrum;

    CZyrLookup<CRsDoc> m_pDocPopDusledku;
    CZyrLookup<CRsDuslSkup> m_pDuslSkup;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
};
