#pragma once

#include "framework/data/system/RsBase.h"

class CRsDoc;
class CRsDusledky;

// A cause of the node's register (table Priciny), named once per node; a cause and a consequence
// of one name are the same event, through which impacts propagate from threat to threat.
class CRsPriciny : public CZyrDynCreate<CRsPriciny, CRsBase>
{
public:
    explicit CRsPriciny(CZyrDatabase* pDatabase = nullptr);

    void ClearLookupText() override;

    long m_nPriciny = 0;
    QString m_gPriciny;
    QString m_strNazPriciny;
    QString m_strIdePriciny;
    long m_nDocPopPriciny = 0;
    long m_nDusledku = 0;

    CZyrLookup<CRsDoc> m_pDocPopPriciny;
    CZyrLookup<CRsDusledky> m_pDusledky;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
};
