#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/records/RsEvidInvent.h"

// The inventories of a node's record stores and crisis situations, with their group, store and event.
class CEvidInventList : public CEntityList<CRsEvidInvent>
{
public:
    CEvidInventList();

    bool AcceptRecord(CRsEvidInvent& inventories) override;
    void DefineColumns() override;
};

// The logistics inventories of a node, by branch, OSS and unit.
class CEvidInventZukaList : public CEntityList<CRsEvidInvent>
{
public:
    CEvidInventZukaList();

    bool AcceptRecord(CRsEvidInvent& inventories) override;
    void DefineColumns() override;
};
