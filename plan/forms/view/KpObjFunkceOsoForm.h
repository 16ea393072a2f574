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
    static constexpr int kCtrlNazOrg = 7286;
    static constexpr int kCtrlNazOrgStrukt = 7316;
    static constexpr int kCtrlNazFunkce = 7206;
    static constexpr int kCtrlTitulPred = 8017;
    static constexpr int kCtrlPrijmeni = 7836;
    static constexpr int kCtrlJmeno = 6835;
    static constexpr int kCtrlTitulZa = 8020;
    static constexpr int kCtrlIdeOsoby = 6520;
    static constexpr int kCtrlOrder = 7731;
    static constexpr int kCmdPickOrg = 7673;
    static constexpr int kCmdPickOrgStrukt = 7688;
    static constexpr int kCmdPickFunkce = 7659;
    static constexpr int kCmdPickPrijmeni = 7699;
    static constexpr int kCmdOrgVice = 6235;
    static constexpr int kCmdOrgStruktVice = 8563;
    static constexpr int kCmdOsobaVice = 6249;
    static constexpr int kCmdNewPerson = 6964;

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
