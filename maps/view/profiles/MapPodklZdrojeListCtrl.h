#pragma once

#include "maps/RsMapPodklZdroje.h"
#include "product/entity/bases/EntityList.h"

// The mobile-resource layers of a map profile, in their order, with their group's name.
class CMapPodklZdrojeListCtrl : public CEntityList<CRsMapPodklZdroje>
{
public:
    CMapPodklZdrojeListCtrl() = default;
    explicit CMapPodklZdrojeListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

    bool AcceptRecord(CRsMapPodklZdroje& layers) override;
    void DefineColumns() override;
};
