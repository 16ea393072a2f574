#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

class CQelPersonPicks;
class CRsFunkce;
class CRsOsoby;

// The functions and persons linked to the chapter, named through the cascade of organisation, unit, function and
// surname. A new unit, function, organisation or surname typed in is added when the chapter is saved.
class CKpObjFunkceOsoForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8218;

    CKpObjFunkceOsoForm();

    void OnInitialUpdate() override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    // A new person belongs to the organisation of the row; a row without a surname names no person's organisation.
    bool ValidateRecord() override;
    bool OnCommand(int nId, qintptr argument) override;

private:
    CQelPersonPicks Picks();
    bool TakePickedPerson(CZyrRecordset* pValue);
    CZyrRecordset* LookupOfPicker(int nPickerId) const;
    CRsFunkce* Function() const;
    CRsOsoby* Person() const;
    void OpenStructure();
    void OpenPerson();
};
