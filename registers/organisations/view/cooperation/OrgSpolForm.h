#pragma once

#include "product/entity/EntityForm.h"
#include "registers/organisations/RsOrgSouc.h"

// A cooperation of the context organisation: the cooperating organisation is typed or picked; a
// name not yet known is added to the organisations when the cooperation is saved.
class COrgSpolForm : public CEntityForm<CRsOrgSouc>
{
public:
    static constexpr int kNazOrgVys = 7332;
    static constexpr int kNazOrg = 7286;
    static constexpr int kPickOrg = 7673;
    static constexpr int kOrgVice = 6235;

    COrgSpolForm();

    // A new cooperation belongs to the context organisation, which must still exist.
    bool PrepareRecord(CRsOrgSouc& cooperation) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

private:
    QString ControlText(int nId) const;
};
