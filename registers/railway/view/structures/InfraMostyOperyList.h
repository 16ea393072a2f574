#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/infra/RsInfraMostyOpery.h"

// The abutments of a bridge, listed inside the bridge's form.
class CInfraMostyOperyList : public CEntityList<CRsInfraMostyOpery>
{
public:
    CInfraMostyOperyList() = default;
    explicit CInfraMostyOperyList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsInfraMostyOpery& abutments) override;
    void DefineColumns() override;
};
