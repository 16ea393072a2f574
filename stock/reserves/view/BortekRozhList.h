#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/reserves/RsBortekRozh.h"

// The decision items taken over from the decision system, newest record first, with the state of
// the issue plan made from each. An item with a plan opens that plan of the list's node.
class CBortekRozhList : public CEntityList<CRsBortekRozh>
{
public:
    CBortekRozhList();

    bool AcceptRecord(CRsBortekRozh& decisions) override;
    void DefineColumns() override;
    bool CanAddNew() override { return false; }
    bool CanOpenDetail() override;
    void OpenDetail() override;
};
