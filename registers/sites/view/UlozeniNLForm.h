#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/sites/RsUlozeniNL.h"

// One stored hazardous substance: the substance, its quantity and unit, and the warehouse with
// its building and the building's processor.
class CUlozeniNLForm : public CEntityForm<CRsUlozeniNL>
{
public:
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
