#pragma once

#include "maps/RsShpZdroje.h"
#include "product/entity/bases/EntityForm.h"

// One reported position: its time, the flag of the last position as it arrived, the coordinates and the mobile
// resource with its contacts; "O zdroji více" opens the resource's form.
class CShpZdrojeForm : public CEntityForm<CRsShpZdroje>
{
public:
    CShpZdrojeForm();

    bool PrepareRecord(CRsShpZdroje& position) override;
    void UpdateControlStates() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRecordShown() override;
    // The resource's fields are looked up as typed: a position names a registered resource.
    bool NeedsCodeListCheck(int nCtrlId) override;

private:
    static bool IsResourceField(int nCtrlId);
    void OpenResource();

    QString m_strShownLast;
};

// The same form started on a new position.
class CShpZdrojeFormAdd : public CShpZdrojeForm
{
public:
    CShpZdrojeFormAdd() { SetAddForm(true); }
};
