#pragma once

#include "maps/RsAnZdrojeSkup.h"
#include "product/entity/bases/EntityForm.h"

class CRsAnZdrojeSkupPol;
class CZdrojeMobilCtrlList;

// One group of mobile resources: its name and its members, each a mobile resource at an order typed by the user.
class CZdrojeSkupMobilForm : public CEntityForm<CRsAnZdrojeSkupMobily>
{
public:
    CZdrojeSkupMobilForm();

    bool PrepareRecord(CRsAnZdrojeSkupMobily& group) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    CRsAnZdrojeSkupPol* GetMemberRow() const { return m_pMemberRow; }
    CZdrojeMobilCtrlList* GetMemberList() const { return m_pMemberList; }

private:
    CRsAnZdrojeSkupPol* m_pMemberRow = nullptr;
    CZdrojeMobilCtrlList* m_pMemberList = nullptr;
};

// The same form started on a new group.
class CZdrojeSkupMobilFormAdd : public CZdrojeSkupMobilForm
{
public:
    CZdrojeSkupMobilFormAdd() { SetAddForm(true); }
};
