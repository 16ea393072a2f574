#pragma once

#include "product/entity/EntityForm.h"
#include "registers/persons/RsOsoby.h"

// The military data of one person: rank, the territorial military administration, call-up,
// exemption and specialty numbers. It works on the person's own recordset, which the person form
// hands over, and edits the person's military row through it.
class COsobyVojakForm : public CEntityForm<CRsOsoby>
{
public:
    static constexpr int kOsoba = 7533;
    static constexpr int kNazOrg = 7286;
    static constexpr int kNazOrgUvs = 7324;
    static constexpr int kPickUvs = 7683;
    static constexpr int kUvsVice = 6245;
    static constexpr int kHodnost = 6416;
    static constexpr int kDatPovolani = 6132;
    static constexpr int kCjZprosteni = 6077;
    static constexpr int kDatZprosteniOd = 6172;
    static constexpr int kDatZprosteniDo = 6171;
    static constexpr int kCvoPred = 6092;
    static constexpr int kCvoZar = 6094;
    static constexpr int kVojenskeUdaje = 8332;

    COsobyVojakForm();

    bool PrepareRecord(CRsOsoby& person) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
};
