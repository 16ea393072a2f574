#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/processors/RsZpr.h"
#include "registers/sites/view/ContactEntry.h"

class CRsOsoby;
class CSpojeList;

// The identification data of one plan processor that open every crisis plan: its organisation and
// department, its address, its responsible person, its territorial authority, the workplace charged with
// the work with its address, and the processor's contacts: a list with the controls of its current row.
class CZpridentForm : public CEntityForm<CRsZpr>
{
public:
    CZpridentForm();

    bool PrepareRecord(CRsZpr& processor) override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBeginEdit() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    CSpojeList* GetContactsList() const { return m_pContactsList; }

private:
    QString ControlText(int nId) const;
    void TakePerson(CRsOsoby& picked);

    // The processor's contacts and the one shown in the contact fields.
    SQelContactEntry m_contacts;
    CSpojeList* m_pContactsList = nullptr;
};
