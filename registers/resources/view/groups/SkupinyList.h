#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsSkupiny.h"

// The crisis-management groups with their kind, identifier, name and note.
class CSkupinyList : public CEntityList<CRsSkupiny>
{
public:
    CSkupinyList();

    bool AcceptRecord(CRsSkupiny& groups) override;
    void DefineColumns() override;
};
