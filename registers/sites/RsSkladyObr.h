#pragma once

#include "framework/data/RsBase.h"

class CRsObr;

// A further picture of a warehouse (table SkladyObr): the picture of the catalogue and its order
// among the warehouse's pictures.
class CRsSkladyObr : public CZyrDynCreate<CRsSkladyObr, CRsBase>
{
public:
    explicit CRsSkladyObr(CZyrDatabase* pDatabase = nullptr);

    // The row goes alone: the picture stays in the catalogue.
    void InitForDelete() override;

    long m_nSkladuObr = 0;
    QString m_gSkladuObr;
    long m_nSkladu = 0;
    long m_nObr = 0;
    long m_nPorSkladuObr = 0;

    CZyrLookup<CRsObr> m_pObr;
};
