#pragma once

#include "notify/messages/RsZpravyPri.h"
#include "product/entity/bases/EntityList.h"

// The received messages, newest first, of the context node or of one activation. On the periodic command the list
// follows the server's changes and, when a message arrived since it opened, shows the newest row in its own form.
class CZpravyPriList : public CEntityList<CRsZpravyPri>
{
public:
    CZpravyPriList();
    bool AcceptRecord(CRsZpravyPri& messages) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    void OnPeriodicRefresh() override;

private:
    long m_nLastReceived = 0;
};
