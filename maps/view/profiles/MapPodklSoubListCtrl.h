#pragma once

#include "maps/RsMapPodklSoub.h"
#include "product/entity/bases/EntityList.h"

// The background files of a map profile, in their drawing order.
class CMapPodklSoubListCtrl : public CEntityList<CRsMapPodklSoub>
{
public:
    CMapPodklSoubListCtrl() = default;
    explicit CMapPodklSoubListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

    bool AcceptRecord(CRsMapPodklSoub& files) override;
    void DefineColumns() override;
};
