#pragma once

#include "app/entity/EntityList.h"
#include "maps/RsShpObr.h"

// The pictures of a map object in their order, listed inside the map-object form.
class CShpObrListCtrl : public CEntityList<CRsShpObr>
{
public:
    explicit CShpObrListCtrl(CZyrRecordset* pSet);

    bool AcceptRecordset(CZyrRecordset* pSet) override;
    void DefineColumns() override;
};
