#pragma once

#include "maps/RsShpZdroje.h"
#include "product/entity/EntityForm.h"

// One reported position: its time, the flag of the last position as it arrived, the coordinates and the mobile
// resource with its contacts; "O zdroji více" opens the resource's form.
class CShpZdrojeForm : public CEntityForm<CRsShpZdroje>
{
public:
    static constexpr int kDatPozice = 6133;
    static constexpr int kJePosledni = 6726;
    static constexpr int kX = 8142;
    static constexpr int kY = 8144;
    static constexpr int kNazAnZdroje = 7148;
    static constexpr int kPickAnZdroje = 7639;
    static constexpr int kIdeAnZdroje = 6444;
    static constexpr int kKodMobEmail = 6906;
    static constexpr int kKodMobSpoje = 6908;
    static constexpr int kZdrojVice = 6288;

    CShpZdrojeForm();

    bool PrepareRecord(CRsShpZdroje& position) override;
    void UpdateControlStates() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRecordShown() override;

private:
    void OpenResource();

    QString m_strShownLast;
};

// The same form started on a new position.
class CShpZdrojeFormAdd : public CShpZdrojeForm
{
public:
    CShpZdrojeFormAdd() { SetAddForm(true); }
};
