#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/sites/RsPracov.h"

// The workplaces with their building, its address and processor, their own map object and their
// managing workplace; opened from a building, a managing workplace or an organisation it shows
// only that one's workplaces. The full column set adds the contacts of each kind.
class CPracovList : public CEntityList<CRsPracov>
{
public:
    CPracovList();

    bool AcceptRecord(CRsPracov& workplaces) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

private:
    // Taken when the list is constructed; 0 when not set.
    long m_nBuilding = 0;
    long m_nManaging = 0;
    long m_nOrg = 0;
};
