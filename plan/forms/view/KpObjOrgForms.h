#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

class CRsSpoje;

// The organisations linked to the chapter with the contact parts the document shows and the heading of their column.
class CKpObjOrgForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8628;
    CKpObjOrgForm();
};

// The basic data of the processor's organisation, edited in place and saved into the organisation's row.
class CKpObjUdajeZpracForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8249;
    CKpObjUdajeZpracForm();
};

// The organisations linked to the chapter with their basic data, edited in place and saved into each organisation's
// row; a name not yet in the register adds the organisation.
class CKpObjUdajeOrgForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8248;
    CKpObjUdajeOrgForm();
};

// The organisational units linked to the chapter, each named with its organisation, and the parts of the structure
// the document shows. A new unit is hung under its organisation's root unit when saved.
class CKpObjOrgStruktForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8231;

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

    CKpObjSpojeZpracForm();

    bool PrepareRecord(CRsKpObj& chapter) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool IsEditable() override;

private:
    // The processor the chapter shows belongs to this installation's node.
    bool IsOwnProcessor() const;

    CZyrListView* m_pContacts = nullptr;
};
