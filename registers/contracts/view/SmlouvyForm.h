#pragma once

#include "product/entity/EntityForm.h"
#include "registers/contracts/RsSmlouvy.h"

class CRsSmlouvyProstr;
class CSmlouvyProstrListCtrl;

// One contract: number, name, type, level, place and dates, the provider and receiver side
// (organisation, unit, responsible person), subject, web link, note, the contract text and its
// stored PDF file, the resources bound to the contract and, on a tab page, the contract's items in
// an embedded list with the fields of the current item above it.
class CSmlouvyForm : public CEntityForm<CRsSmlouvy>
{
public:
    static constexpr int kIdeSmlouvy = 6547;
    static constexpr int kNazSmlouvy = 7380;
    static constexpr int kTypSmlouvy = 7421;
    static constexpr int kSmluvniUroven = 7382;
    static constexpr int kMistoUzavreni = 7025;
    static constexpr int kDatUzavreni = 6145;
    static constexpr int kDatUkonceni = 6138;
    static constexpr int kJeNeurcita = 6710;
    static constexpr int kOrgPosk = 7308;
    static constexpr int kOrgStruktPosk = 9086;
    static constexpr int kOsobyPosk = 7542;
    static constexpr int kIdeOsobyPosk = 6523;
    static constexpr int kJmenoPosk = 6839;
    static constexpr int kTitulPosk = 8018;
    static constexpr int kOrgPrij = 7311;
    static constexpr int kOrgStruktPrij = 9089;
    static constexpr int kOsobyPrij = 7544;
    static constexpr int kIdeOsobyPrij = 6524;
    static constexpr int kJmenoPrij = 6840;
    static constexpr int kTitulPrij = 8019;
    static constexpr int kLinkSmlouvy = 8657;
    static constexpr int kPredmetSmlouvy = 7831;
    static constexpr int kAnotaceSmlouvy = 6028;
    static constexpr int kTextSmlouvy = 7624;
    static constexpr int kGroupPosk = 6373;
    static constexpr int kGroupPrij = 6376;
    // The current item of the contract.
    static constexpr int kNazProstrSml = 9023;
    static constexpr int kIdeMJSml = 9026;
    static constexpr int kCenIndexSml = 9029;
    static constexpr int kCenJednNakSml = 9027;
    static constexpr int kCenJednProdSml = 9031;
    static constexpr int kItemsList = 7850;
    // Buttons, each sending its id as a command.
    static constexpr int kStorePdf = 8807;
    static constexpr int kShowPdf = 8808;
    static constexpr int kRemovePdf = 8809;
    static constexpr int kForces = 8594;
    static constexpr int kMeans = 8593;
    static constexpr int kServices = 8595;
    static constexpr int kPickOrgPosk = 7679;
    static constexpr int kPickOrgPrij = 7680;
    static constexpr int kOrgPoskMore = 6240;
    static constexpr int kOrgPrijMore = 6241;
    static constexpr int kPickOsobyPosk = 7694;
    static constexpr int kPickOsobyPrij = 7695;
    static constexpr int kOsobyPoskMore = 6252;
    static constexpr int kOsobyPrijMore = 6253;
    static constexpr int kPickOrgStruktPosk = 9087;
    static constexpr int kPickOrgStruktPrij = 9091;
    static constexpr int kOrgStruktPoskMore = 9088;
    static constexpr int kOrgStruktPrijMore = 9090;
    static constexpr int kOpenLink = 8661;
    static constexpr int kPickProstr = 7705;
    static constexpr int kProstrMore = 6265;
    static constexpr int kNewItem = 7849;

    CSmlouvyForm();

    bool PrepareRecord(CRsSmlouvy& contract) override;
    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ValidateRecord() override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

    // The commands of the PDF buttons and the link, apart from the file dialog and the question.
    void StorePdf(const QString& path);
    void RemovePdf(bool confirmed);
    void OpenLink();

    CSmlouvyProstrListCtrl* GetItemsList() const { return m_pItemsList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControlStates() override;
    void OnRecordShown() override;

private:
    QString ControlText(int nId) const;
    void OpenResources(int nTemplateId);
    void OpenUnitStructure(CRsOrgStrukt* unit, int nUnitField);
    void OpenCatalogueMeans();

    CRsSmlouvyProstr* m_pItemRow = nullptr;
    CSmlouvyProstrListCtrl* m_pItemsList = nullptr;
};

// The same form opened for a new contract: its New adds a further one in its own window.
class CSmlouvyFormAdd : public CSmlouvyForm
{
public:
    CSmlouvyFormAdd();
};
