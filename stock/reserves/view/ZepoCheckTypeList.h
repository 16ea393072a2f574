#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/reserves/RsZepoKont.h"

// The statistics of the last comparison with the register: one row per kind of difference that
// has any, with their count. A row opens the differences of its kind in the list of its area; New
// runs the comparison again.
class CZepoCheckTypeList : public CEntityList<CRsZepoKont>
{
public:
    CZepoCheckTypeList();

    bool AcceptRecord(CRsZepoKont& kinds) override;
    void DefineColumns() override;
    bool CanOpenDetail() override;
    void OpenDetail() override;
};
