#pragma once

#include "notify/messages/RsZpravyOde.h"
#include "product/entity/bases/EntityList.h"

// The sent messages, newest first, of the context node or of one activation; they follow the server's changes by
// their update time, and chosen ones are queued again (1823).
class CZpravyOdeList : public CEntityList<CRsZpravyOde>
{
public:
    CZpravyOdeList();
    bool AcceptRecord(CRsZpravyOde& messages) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

private:
    void Resend();
};
