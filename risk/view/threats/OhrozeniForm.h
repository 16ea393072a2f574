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
    static constexpr int kPickRizMista = 7708;
    static constexpr int kNazOhrozSkup = 8616;
    static constexpr int kEvaluate = 8744;
    static constexpr int kNazMnoRok = 8749;
    static constexpr int kMnoRok = 7087;
    static constexpr int kKoefSkupNas = 9012;
    static constexpr int kKoefDopadNas = 8617;
    static constexpr int kKoefSkupDel = 9016;
    static constexpr int kKoefDopadDel = 8619;
    static constexpr int kNazZachOpa = 7446;
    static constexpr int kPickNazZachOpa = 7632;
    static constexpr int kIdeZachOpa = 6571;
    static constexpr int kPickIdeZachOpa = 8800;
    static constexpr int kZachOpaMore = 6286;
    static constexpr int kJeZachOpa = 6810;
    static constexpr int kThreatenedArea = 8648;
    static constexpr int kTabs = 7500;
    // Description.
    static constexpr int kPopis = 7609;
    // Causes.
    static constexpr int kNazPriciny = 7353;
    static constexpr int kPickPriciny = 7704;
    static constexpr int kPricinyMore = 6264;
    static constexpr int kNazPrevOpa = 7141;
    static constexpr int kPickNazPrevOpa = 7629;
    static constexpr int kIdePrevOpa = 6442;
    static constexpr int kPickIdePrevOpa = 8801;
    static constexpr int kPrevOpaMore = 6202;
    static constexpr int kPravdPriciny = 7828;
    static constexpr int kPricinyList = 7502;
    static constexpr int kNewCause = 7501;
    static constexpr int kJePrevOpa = 6750;
    // Consequences.
    static constexpr int kNazDusledku = 7193;
    static constexpr int kPickDusledky = 7658;
    static constexpr int kDusledkyMore = 6217;
    static constexpr int kDopad = 6312;
    static constexpr int kJeDopadPrum = 6812;
    static constexpr int kDopadVyp = 6314;
    static constexpr int kKoefSkupNasDusl = 9014;
    static constexpr int kKoefDopadNasDusl = 8621;
    static constexpr int kKoefSkupDelDusl = 9015;
    static constexpr int kKoefDopadDelDusl = 8622;
    static constexpr int kJeCalcDuslNasl = 6811;
    static constexpr int kJeOpatreni = 6722;
    static constexpr int kNazLikvOpa = 7250;
    static constexpr int kPickNazLikvOpa = 7631;
    static constexpr int kIdeLikvOpa = 6477;
    static constexpr int kPickIdeLikvOpa = 8799;
    static constexpr int kLikvOpaMore = 6225;
    static constexpr int kUrovRizRok = 8729;
    static constexpr int kUrovRizDen = 8731;
    static constexpr int kIndexRiz = 8733;
    static constexpr int kTextRiz = 8727;
    static constexpr int kDusledkyList = 7499;
    static constexpr int kNewConsequence = 7498;
    // Overall evaluation.
    static constexpr int kUrovRizRokSum = 8736;
    static constexpr int kUrovRizDenSum = 8737;
    static constexpr int kIndexRizSum = 8738;
    static constexpr int kTextRizSum = 8743;
    static constexpr int kDopadSum = 6316;
    // Responsibility.
    static constexpr int kPrijmeni = 7836;
    static constexpr int kPickOsoby = 7699;
    static constexpr int kJmeno = 6835;
    static constexpr int kIdeOsoby = 6520;
    static constexpr int kOsobyMore = 6249;
    static constexpr int kNazOrg = 7286;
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
