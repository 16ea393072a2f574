#pragma once

#include "maps/RsShpLink.h"
#include "product/entity/bases/EntityList.h"

// The internet links of a map object in their order, listed inside the map-object form.
class CShpLinkListCtrl : public CEntityList<CRsShpLink>
{
public:
    explicit CShpLinkListCtrl(CZyrRecordset* pSet);

    bool AcceptRecord(CRsShpLink& links) override;
    void DefineColumns() override;
};
