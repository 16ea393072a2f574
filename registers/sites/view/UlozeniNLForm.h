#pragma once

#include "product/entity/EntityForm.h"
#include "registers/sites/RsUlozeniNL.h"

// One stored hazardous substance: the substance, its quantity and unit, and the warehouse with
// its building and the building's processor.
class CUlozeniNLForm : public CEntityForm<CRsUlozeniNL>
{
public:
    static constexpr int kNazNebLatky = 7268;
    static constexpr int kPickNebLatky = 7668;
    static constexpr int kNebLatkyVice = 6228;
    static constexpr int kMnoUlozeniNL = 7108;
    static constexpr int kIdeMJ = 6482;
    static constexpr int kNazSkladu = 7374;
    static constexpr int kPickSkladu = 7711;
    static constexpr int kSkladVice = 6269;
    static constexpr int kNazBudovy = 7156;
    static constexpr int kNazOrg = 7334;
    static constexpr int kZprVice = 6235;

    CUlozeniNLForm();

    bool PrepareRecord(CRsUlozeniNL& storage) override;
    void OnInitialUpdate() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

private:
    QString ControlText(int nId) const;
};

// The storage form opened on a new storage row.
class CUlozeniNLFormAdd : public CUlozeniNLForm
{
public:
    CUlozeniNLFormAdd() { SetAddForm(true); }
};
