#pragma once

#include "mapengine/drawings/RsMapZakr.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

class CZyrListView;
class QWidget;

// The drawings of the node scope; opened from a drawing group, only the drawings of that group,
// for the list's whole life. 7000 shows the current drawing, or every selected one, in the map.
class CMapZakrList : public CEntityList<CRsMapZakr, CCodeListList>
{
public:
    CMapZakrList();

    bool AcceptRecordset(CZyrRecordset* pSet) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;
    void OnShowInMap();

    // The context that the show-in-map command reads for a drawing (layer 0: all of its layers),
    // then the command on behalf of the caller; with a source list its selected drawings are
    // shown, each with its displayed layers.
    static void ShowDrawing(QWidget* caller, long profile, long drawing, long layer,
                            CZyrListView* sourceList = nullptr);

private:
    long m_nGroup = 0;
};
