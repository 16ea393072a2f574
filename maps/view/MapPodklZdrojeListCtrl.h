#pragma once

#include "app/entity/EntityList.h"
#include "maps/RsMapPodklZdroje.h"

// The mobile-resource layers of a map profile, in their order, with their group's name.
class CMapPodklZdrojeListCtrl : public CEntityList<CRsMapPodklZdroje>
{
public:
    CMapPodklZdrojeListCtrl() = default;
    explicit CMapPodklZdrojeListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

    bool AcceptRecord(CRsMapPodklZdroje& layers) override;
    void DefineColumns() override;
};
