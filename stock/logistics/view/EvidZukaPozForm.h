#pragma once

#include "product/entity/EntityForm.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/logistics/view/EvidZukaCommands.h"

class CEvidDoklOsobyList;
class CEvidZukaPozBodyList;
class CRsEvidDoklOsoby;
class CRsEvidDoklPol;

// A request of a state organisational unit (OSS): the OSS and its unit, the authorised persons, the receiving branch
// with its contact person, the manager, the requested means and the pdf. The current person and item are entered
// above the lists of all of them and saved with the request; an item's resource must be the OSS's own. A complete
// request is locked and leads to the orders and the entry permit.
class CEvidZukaPozForm : public CEntityForm<CRsEvidZukaPoz>
{
public:
    CEvidZukaPozForm();

    bool PrepareRecord(CRsEvidZukaPoz& request) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool ValidateRecord() override;
    void UpdateControlStates() override;
    bool CanDelete() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    CRsEvidDoklOsoby* GetPerson() const { return m_pPerson; }
    CRsEvidDoklPol* GetItem() const { return m_pItem; }
    CEvidDoklOsobyList* GetPersonList() const { return m_pPersonList; }
    CEvidZukaPozBodyList* GetItemList() const { return m_pItemList; }
    const CEvidZukaCommands& Commands() const { return m_commands; }

protected:
    bool PrepareLookup(int nPickerId) override;

private:
    // An item with a quantity and no resource gets a new resource of the request's OSS and unit.
    bool PrepareNewResource();
    // The item's resource, when the form names one, is of the request's OSS and unit.
    bool CheckResourceOwner();

    CEvidZukaCommands m_commands;
    CRsEvidDoklOsoby* m_pPerson = nullptr;
    CRsEvidDoklPol* m_pItem = nullptr;
    CEvidDoklOsobyList* m_pPersonList = nullptr;
    CEvidZukaPozBodyList* m_pItemList = nullptr;
};

class CEvidZukaPozFormAdd : public CEvidZukaPozForm
{
public:
    CEvidZukaPozFormAdd() { SetAddForm(true); }
};
