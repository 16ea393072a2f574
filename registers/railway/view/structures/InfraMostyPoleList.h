#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/infra/RsInfraMostyPole.h"

// The spans of a bridge, listed inside the bridge's form.
class CInfraMostyPoleList : public CEntityList<CRsInfraMostyPole>
{
public:
    CInfraMostyPoleList() = default;
    explicit CInfraMostyPoleList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsInfraMostyPole& spans) override;
    void DefineColumns() override;
};
