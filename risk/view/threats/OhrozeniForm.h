#pragma once

#include "risk/view/threats/OhrozeniFormBase.h"

class COhrozDuslNazList;
class COhrozPricNazList;
class CRsOhrozDusl;
class CRsOhrozPric;

// One threat of a processor: its kind, name, place, group, frequency and coefficients, the rescue
// measure and, on the tabs, the description, one cause and one consequence at a time beside the
// lists of all of them, the overall evaluation and the responsible person.
class COhrozeniForm : public COhrozeniFormBase
{
public:
    // The tab pages.
    static constexpr int kTabPopis = 0;
    static constexpr int kTabPriciny = 1;
    static constexpr int kTabDusledky = 2;
    static constexpr int kTabHodnoceni = 3;
    static constexpr int kTabOdpovednost = 4;

    COhrozeniForm();

    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnControlCommitted(int nCtrlId) override;
    bool NeedsCodeListCheck(int nCtrlId) override;

    CRsOhrozPric* GetCauseRow() const { return m_pCauseRow; }
    CRsOhrozDusl* GetConsequenceRow() const { return m_pConsequenceRow; }
    COhrozPricNazList* GetCausesList() const { return m_pCausesList; }
    COhrozDuslNazList* GetConsequencesList() const { return m_pConsequencesList; }

protected:
    void PrepareThreat(CRsOhrozeni& threat) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControlStates() override;

private:
    // The ten outputs of the risk computation read again from the records.
    void RefreshRiskOutputs();
    // Opens the measure tree on the measure of the key, after saving an edited threat.
    void OpenMeasure(const long* pAnPrj);

    CRsOhrozPric* m_pCauseRow = nullptr;
    CRsOhrozDusl* m_pConsequenceRow = nullptr;
    COhrozPricNazList* m_pCausesList = nullptr;
    COhrozDuslNazList* m_pConsequencesList = nullptr;
};

// The same form opened for a new threat.
class COhrozeniFormAdd : public COhrozeniForm
{
public:
    COhrozeniFormAdd() { SetAddForm(true); }
};
