#pragma once

#include "maps/RsMapPodkl.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The background layers of the node. A layer of the own node is remembered (20514) and copied
// from memory (20515) as a map profile is.
class CMapPodklList : public CEntityList<CRsMapPodkl, CCodeListList>
{
public:
    CMapPodklList();

    bool AcceptRecord(CRsMapPodkl& basemaps) override;
    // Only the own node's layers are remembered, one at a time.
    bool CanShowDetail() override;
    void StoreRecord() override;
    bool CanAddFromStored() override;
    void AddFromStored() override;
};
