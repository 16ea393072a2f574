#pragma once

#include "framework/data/system/RsZyrEvent.h"
#include "product/entity/bases/EntityList.h"

// The communication server's event log, newest first; it reloads on the periodic command once the log grew.
class CZyrEventList : public CEntityList<CRsZyrEvent>
{
public:
    CZyrEventList();
    bool AcceptRecord(CRsZyrEvent& events) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
};
