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
