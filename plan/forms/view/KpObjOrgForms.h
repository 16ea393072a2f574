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

// The organisations linked to the chapter with their basic data, edited in place and saved into each organisation's
// row; a name not yet in the register adds the organisation.
class CKpObjUdajeOrgForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8248;
    static constexpr int kCtrlNazOrg = 7286;
    static constexpr int kCmdPickOrg = 7673;
    static constexpr int kCmdOrgVice = 6235;
    static constexpr int kCtrlNazCinnosti = 7161;
    static constexpr int kCtrlUlice = 8070;
    static constexpr int kCtrlPSC = 7856;
    static constexpr int kCtrlMisto = 7019;
    static constexpr int kCtrlIco = 6434;
    static constexpr int kCtrlDic = 6301;
    static constexpr int kCtrlOrder = 7731;
    static constexpr int kCmdNewOrg = 6964;
    CKpObjUdajeOrgForm();
};

// The organisational units linked to the chapter, each named with its organisation, and the parts of the structure
// the document shows. A new unit is hung under its organisation's root unit when saved.
class CKpObjOrgStruktForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8231;
    static constexpr int kCtrlNazOrg = 7286;
    static constexpr int kCmdPickOrg = 7673;
    static constexpr int kCmdOrgVice = 6235;
    static constexpr int kCtrlNazOrgStrukt = 7316;
    static constexpr int kCmdPickOrgStrukt = 7688;
    static constexpr int kCmdOrgStruktVice = 8563;
    static constexpr int kCtrlOrder = 7731;
    static constexpr int kCmdNewUnit = 6964;
    // "Počet pracovníků ?" and the five flags after it.
    static constexpr int kCtrlFirstFlag = 6976;

    CKpObjOrgStruktForm();

    bool OnCommand(int nId, qintptr argument) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

private:
    // The unit's structure in its organisation, the chapter saved first.
    void OpenStructure();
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

    bool PrepareRecord(CRsKpObj& chapter) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool IsEditable() override;

private:
    // The processor the chapter shows belongs to this installation's node.
    bool IsOwnProcessor() const;

    CZyrListView* m_pContacts = nullptr;
};
