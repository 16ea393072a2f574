#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/railway/infra/RsInfraTunely.h"

// One railway tunnel: its name and number, the line section it lies on with that section's end
// points, its start and length, a note and its map object.
class CInfraTunelyForm : public CEntityForm<CRsInfraTunely>
{
public:
    // The map data type of tunnels.
    static constexpr long kMapDataTunely = 13;

    CInfraTunelyForm();

    bool PrepareRecord(CRsInfraTunely& tunnel) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;
};

// The tunnel form opened on a new tunnel.
class CInfraTunelyFormAdd : public CInfraTunelyForm
{
public:
    CInfraTunelyFormAdd() { SetAddForm(true); }
};
