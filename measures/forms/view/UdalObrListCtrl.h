#pragma once

#include "measures/RsUdalObr.h"
#include "product/entity/bases/EntityList.h"

// The pictures of one emergency event in their order, inside the event's form.
class CUdalObrListCtrl : public CEntityList<CRsUdalObr>
{
public:
    CUdalObrListCtrl() = default;
    explicit CUdalObrListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

    bool AcceptRecord(CRsUdalObr& pictures) override;
    void DefineColumns() override;
};
