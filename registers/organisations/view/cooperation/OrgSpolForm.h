#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/organisations/RsOrgSouc.h"

// A cooperation of the context organisation, or without one of the organisation the user names: the cooperating
// organisation is typed or picked; a name not yet known is added to the organisations when the cooperation is saved.
class COrgSpolForm : public CEntityForm<CRsOrgSouc>
{
public:
    COrgSpolForm();

    void OnInitialUpdate() override;
    // A new cooperation belongs to the context organisation, which must still exist.
    bool PrepareRecord(CRsOrgSouc& cooperation) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

private:
    QString ControlText(int nId) const;
};
