#pragma once

#include "risk/view/threats/OhrozeniFormBase.h"

class COhrozBudNazList;
class CRsOhrozBud;

// A threat seen from the area it threatens: its map area, the counts of threatened persons and
// buildings, the threatened area and the list of threatened buildings, which the user fills by
// hand or lets the system fill from the map area, and the recount of the persons.
class COhrozeniBudForm : public COhrozeniFormBase
{
public:
    // The map data type of a threat's map area.
    static constexpr long kMapDataOhrozeni = 6;

    COhrozeniBudForm();

    bool OnCommand(int nId, qintptr argument) override;
    bool NeedsCodeListCheck(int nCtrlId) override;

    COhrozBudNazList* GetBuildingsList() const { return m_pBuildingsList; }
    CRsOhrozBud* GetBuildingRow() const { return m_pBuildingRow; }

protected:
    void PrepareThreat(CRsOhrozeni& threat) override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The threat is this installation's node's; else the warning is shown.
    bool IsOwnNodeThreat(const char* warning);
    void BuildingsFromArea();
    void PersonsInBuildings();

    CRsOhrozBud* m_pBuildingRow = nullptr;
    COhrozBudNazList* m_pBuildingsList = nullptr;
};
