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
    static constexpr int kOhrozeniMore = 6269;
    static constexpr int kNazShp = 7370;
    static constexpr int kPickShp = 7710;
    static constexpr int kIdeShp = 6538;
    static constexpr int kShpMore = 6268;
    static constexpr int kShowInMap = 7000;
    static constexpr int kMnoOsobBydl = 6847;
    static constexpr int kMnoOsobPrac = 6848;
    static constexpr int kMnoOsobDalsi = 8654;
    static constexpr int kMnoOsobMax = 6849;
    static constexpr int kMnoBudovy = 6850;
    static constexpr int kPlocha = 7567;
    static constexpr int kRecount = 6400;
    static constexpr int kBuildingsFromArea = 8652;
    static constexpr int kPersonsInBuildings = 6174;
    static constexpr int kNazBudovy = 7156;
    static constexpr int kPickBudovy = 7643;
    static constexpr int kBudovyMore = 6203;
    static constexpr int kNewBuilding = 8650;
    static constexpr int kBudovyList = 8649;
    static constexpr int kGrpBudovy = 8651;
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
