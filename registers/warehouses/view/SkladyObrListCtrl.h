#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/sites/RsSkladyObr.h"

// The further pictures of a warehouse in their order, listed inside the warehouse form on the
// form's picture rows.
class CSkladyObrListCtrl : public CEntityList<CRsSkladyObr>
{
public:
    explicit CSkladyObrListCtrl(CZyrRecordset* pSet);

    bool AcceptRecord(CRsSkladyObr& pictures) override;
    void DefineColumns() override;
};
