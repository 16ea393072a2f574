#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/records/RsEvidInvent.h"

// The inventories a bulk inventory chooses from: each with its record store, the store's kind, department and
// building, the building's organisation and municipality, and the node.
class CEvidInventHromList : public CEntityList<CRsEvidInvent>
{
public:
    bool AcceptRecord(CRsEvidInvent& inventories) override;
    void DefineColumns() override;
};
