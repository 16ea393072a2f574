#pragma once

#include "maps/RsMapPodkl.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The map profiles of a node. A profile is remembered (20514) and its copy made from memory (20515),
// and the current profile is shown in the map (7000).
class CMapProfilList : public CEntityList<CRsMapPodkl, CCodeListList>
{
public:
    CMapProfilList();

    bool AcceptRecord(CRsMapPodkl& profiles) override;
    void StoreRecord() override;
    bool CanAddFromStored() override;
    void AddFromStored() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    // The current profile becomes the context's map profile, which the show-in-map command shows.
    void ShowInMap();
};

// Copies the profile of the key through the copy dialog and reloads the list that asked for it.
void QelCopyMapProfileInto(CZyrListView& list, long source);
