#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/organisations/RsOrgStrukt.h"

class CFunkceNazList;

// One unit of an organisation: its name, code, branch flag, head count and workplace with the
// workplace's building, its functions, on logistics nodes the node it is assigned to; its buttons lead to the
// organisation, the workplace and building, the unit's documents, persons, resources and
// contracts. Units are added in the structure tree, never here.
class COrgStruktForm : public CEntityForm<CRsOrgStrukt>
{
public:
    COrgStruktForm();

    bool PrepareRecord(CRsOrgStrukt& unit) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControlStates() override;
    bool CanAddNew() override { return false; }
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    CFunkceNazList* GetFunctionsList() const { return m_pFunctionsList; }

private:
    // The key of the stored unit; 0 for one never saved.
    long UnitKey() const;
    // A new unit is saved first; the unit becomes the context unit of the view opened.
    void OpenDocumentOfUnit(int nTemplateId);
    // Only for a stored unit: the unit becomes the context unit of the list opened.
    void OpenListOfUnit(int nTemplateId);
    QString ControlText(int nId) const;

    CFunkceNazList* m_pFunctionsList = nullptr;
};

// The unit form registered for adding a unit.
class COrgStruktFormAdd : public COrgStruktForm
{
public:
    COrgStruktFormAdd() { SetAddForm(true); }
};
