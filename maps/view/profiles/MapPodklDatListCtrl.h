#pragma once

#include "maps/RsMapPodklDat.h"
#include "product/entity/bases/EntityList.h"

// The data layers of a map profile by the name of their data type.
class CMapPodklDatListCtrl : public CEntityList<CRsMapPodklDat>
{
public:
    CMapPodklDatListCtrl() = default;
    explicit CMapPodklDatListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

    bool AcceptRecord(CRsMapPodklDat& layers) override;
    void DefineColumns() override;
};
