#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

class CRsSpoje;

// The organisations linked to the chapter with the contact parts the document shows and the heading of their column.
class CKpObjOrgForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8628;
    static constexpr int kCtrlNazOrg = 7286;
    static constexpr int kCmdPickOrg = 7673;
    static constexpr int kCmdOrgVice = 6235;
    static constexpr int kCtrlOrder = 7731;
    static constexpr int kCtrlHeading = 8662;
    static constexpr int kCmdNewOrg = 6964;
    CKpObjOrgForm();
};

// The basic data of the processor's organisation, edited in place and saved into the organisation's row.
class CKpObjUdajeZpracForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8249;
    static constexpr int kCtrlNazOrg = 7286;
    static constexpr int kCtrlNazCinnosti = 7161;
    static constexpr int kCtrlUlice = 8070;
    static constexpr int kCtrlPSC = 7856;
    static constexpr int kCtrlMisto = 7019;
    static constexpr int kCtrlIco = 6434;
    static constexpr int kCtrlDic = 6301;
    CKpObjUdajeZpracForm();
};

// The contact entries of the processor's organisation, listed and edited in place: a new one belongs to the
// organisation, and only an organisation of a processor of this installation's node may be changed.
class CKpObjSpojeZpracForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8239;
    static constexpr int kCtrlList = 7977;
    static constexpr int kCtrlTypSpoje = 7423;
    static constexpr int kCtrlKodSpoje = 6931;
    static constexpr int kCtrlPopisSpoje = 7603;
    static constexpr int kCtrlJeHlavni = 6670;
    static constexpr int kCtrlPorCisSpoje = 7733;
    static constexpr int kCmdNewContact = 7975;

    CKpObjSpojeZpracForm();

    bool PrepareRecordset(CZyrRecordset* pSet) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool IsEditable() override;

private:
    // The processor the chapter shows belongs to this installation's node.
    bool IsOwnProcessor() const;

    CZyrListView* m_pContacts = nullptr;
};
