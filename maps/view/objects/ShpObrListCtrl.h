#pragma once

#include "maps/RsShpObr.h"
#include "product/entity/bases/EntityList.h"

// The pictures of a map object in their order, listed inside the map-object form.
class CShpObrListCtrl : public CEntityList<CRsShpObr>
{
public:
    explicit CShpObrListCtrl(CZyrRecordset* pSet);

    bool AcceptRecord(CRsShpObr& pictures) override;
    void DefineColumns() override;
};
