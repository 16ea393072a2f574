#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/infra/RsInfraMostyPilire.h"

// The piers of a bridge, listed inside the bridge's form.
class CInfraMostyPilireList : public CEntityList<CRsInfraMostyPilire>
{
public:
    CInfraMostyPilireList() = default;
    explicit CInfraMostyPilireList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsInfraMostyPilire& piers) override;
    void DefineColumns() override;
};
