#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/sites/RsSklady.h"

// The warehouses with their kind, floor areas, building, address and processor, what they hold,
// their map object and managing workplace; opened from a building it shows its warehouses, from
// a workplace those it manages. Selected warehouses are shown in the map.
class CSkladyList : public CEntityList<CRsSklady>
{
public:
    CSkladyList();

    bool AcceptRecord(CRsSklady& warehouses) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    // The query lists leave the map to the warehouses list itself.
    bool m_bShowsInMap = true;

private:
    void ShowInMap();

    // Taken when the list is constructed; 0 when not set.
    long m_nBuilding = 0;
    long m_nManaging = 0;
};
