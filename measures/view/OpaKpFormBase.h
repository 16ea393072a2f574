#pragma once

#include "measures/view/AnPrjOwnerForm.h"

#include <vector>

class CQelPersonPicks;

// What the forms of a measure and of its procedures share beside the owner: the block of who is
// responsible (organisation, unit, function and person) with its pickers, rules and more-about
// buttons, and the management texts.
class COpaKpFormBase : public CAnPrjOwnerForm
{
public:
    static constexpr int kNazOrg = 7286;
    static constexpr int kPickOrg = 7673;
    static constexpr int kOrgVice = 6235;
    static constexpr int kNazOrgStrukt = 7316;
    static constexpr int kPickOrgStrukt = 7688;
    static constexpr int kOrgStruktVice = 8563;
    static constexpr int kNazFunkce = 7206;
    static constexpr int kPickFunkce = 7659;
    static constexpr int kPrijmeni = 7836;
    static constexpr int kPickPrijmeni = 7699;
    static constexpr int kJmeno = 6835;
    static constexpr int kIdeOsoby = 6520;
    static constexpr int kOsobaVice = 6249;
    static constexpr int kNarizuje = 7288;
    static constexpr int kProvadi = 7290;
    static constexpr int kSpolupr = 7292;
    static constexpr int kDokum = 7294;

    using CAnPrjOwnerForm::CAnPrjOwnerForm;

    bool PrepareRecord(CRsAnPrj& project) override;
    bool ValidateRecord() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    // The responsibility block and the management texts, on the tab pages given.
    static std::vector<CZyrControlDecl> ResponsibilityRows(int nTab);
    static std::vector<CZyrControlDecl> ManagementRows(int nTab);

protected:
    // Links the block's fields to the owners above them.
    void ArrangeResponsibility();
    // The required rules of the block, on the texts as typed before the exchange wrote them.
    void ValidateResponsibility(CDataExchange* pDX, const std::vector<QString>& typed);
    // The block's texts as typed, in the order the rules read them.
    std::vector<QString> TypedResponsibility() const;

private:
    // The picks of the responsibility block, taken through the form's pickers.
    CQelPersonPicks PersonPicks();
    CZyrRecordset* LookupOfPicker(int nPickerId) const;
    void OpenOrganisationStructure();
};
