#pragma once

#include "app/entity/EntityList.h"
#include "maps/RsMapPodklSoub.h"

// The background files of a map profile, in their drawing order.
class CMapPodklSoubListCtrl : public CEntityList<CRsMapPodklSoub>
{
public:
    CMapPodklSoubListCtrl() = default;
    explicit CMapPodklSoubListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

    bool AcceptRecord(CRsMapPodklSoub& files) override;
    void DefineColumns() override;
};
