#pragma once

#include "product/entity/bases/EntityForm.h"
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
