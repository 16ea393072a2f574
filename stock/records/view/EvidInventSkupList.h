#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/warehouses/RsEvidInventSkup.h"

// The inventory groups of a node with their accounting group and symbol.
class CEvidInventSkupList : public CEntityList<CRsEvidInventSkup>
{
public:
    CEvidInventSkupList();

    bool AcceptRecord(CRsEvidInventSkup& groups) override;
    void DefineColumns() override;
};
