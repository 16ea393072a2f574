#pragma once

#include "notify/dispatch/RsVzdAkt.h"
#include "product/entity/bases/EntityList.h"

// The activations, newest identifier first, with their codes, events and the events' measures; the list follows
// the changes the communication server writes by their update time.
class CVzdAktList : public CEntityList<CRsVzdAkt>
{
public:
    CVzdAktList();
    bool AcceptRecord(CRsVzdAkt& activations) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
};
