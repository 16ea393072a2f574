#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/reserves/RsBortekZdroje.h"

// The daily changes of the quantities of resources of means reported to the decision system,
// newest first, with the changed resource where this node has it. A change opens its resource.
class CBortekZdrojeList : public CEntityList<CRsBortekZdroje>
{
public:
    CBortekZdrojeList();

    bool AcceptRecord(CRsBortekZdroje& changes) override;
    void DefineColumns() override;
    bool CanAddNew() override { return false; }
    bool CanOpenDetail() override;
    void OpenDetail() override;
};
