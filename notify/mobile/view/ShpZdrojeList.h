#pragma once

#include "maps/RsShpZdroje.h"
#include "product/entity/bases/EntityList.h"

// The reported positions of the list's node, newest first, each with its mobile resource and the resource's
// owner and means. Positions without a node or of another node are not shown.
class CShpZdrojeList : public CEntityList<CRsShpZdroje>
{
public:
    CShpZdrojeList();
    bool AcceptRecord(CRsShpZdroje& positions) override;
    void DefineColumns() override;
};
