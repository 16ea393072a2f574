#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/persons/RsOsoby.h"

// The military data of one person: rank, the territorial military administration, call-up,
// exemption and specialty numbers. It works on the person's own recordset, which the person form
// hands over, and edits the person's military row through it.
class COsobyVojakForm : public CEntityForm<CRsOsoby>
{
public:
    COsobyVojakForm();

    bool PrepareRecord(CRsOsoby& person) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
};
