#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsSkupiny.h"

// The crisis-management groups with their force resources, one row a member: the member's
// person, unit, function, workplace and contacts. A group without forces shows once.
class CSkupinyZdrojesilyspojeList : public CEntityList<CRsSkupiny>
{
public:
    CSkupinyZdrojesilyspojeList();

    bool AcceptRecord(CRsSkupiny& groups) override;
    void DefineColumns() override;
};
