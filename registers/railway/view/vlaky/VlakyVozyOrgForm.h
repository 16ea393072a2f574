#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/railway/vlaky/RsVlakyVozyOrg.h"

// One car holder: the series and type picked or typed by their codes, the holder, the owner and
// the number of cars.
class CVlakyVozyOrgForm : public CEntityForm<CRsVlakyVozyOrg>
{
public:
    CVlakyVozyOrgForm();

    bool PrepareRecord(CRsVlakyVozyOrg& holder) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
};

// The car-holder form opened on a new holder row.
class CVlakyVozyOrgFormAdd : public CVlakyVozyOrgForm
{
public:
    CVlakyVozyOrgFormAdd() { SetAddForm(true); }
};
