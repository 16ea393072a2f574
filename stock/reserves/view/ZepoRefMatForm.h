#pragma once

#include "product/entity/bases/EntityForm.h"
#include "stock/reserves/RsZepoMat.h"

// A register material beside its reference means: only the reference means is chosen here, by its
// name, and the whole reference column follows the choice. Materials come with the register's
// states, so none is added here.
class CZepoRefMatForm : public CEntityForm<CRsZepoMat>
{
public:
    CZepoRefMatForm();

    bool PrepareRecord(CRsZepoMat& material) override;
    bool CanAddNew() override { return false; }
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;
};
