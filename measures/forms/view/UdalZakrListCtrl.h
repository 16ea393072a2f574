#pragma once

#include "measures/RsUdalZakr.h"
#include "product/entity/bases/EntityList.h"

// The map drawings of one emergency event in their order, inside the event's form.
class CUdalZakrListCtrl : public CEntityList<CRsUdalZakr>
{
public:
    CUdalZakrListCtrl() = default;
    explicit CUdalZakrListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

    bool AcceptRecord(CRsUdalZakr& drawings) override;
    void DefineColumns() override;
};
