#pragma once

#include "notify/dispatch/RsVzdKod.h"
#include "notify/view/activations/VzdKodActivation.h"
#include "product/entity/bases/EntityList.h"

// What the lists of both kinds of activation codes share: the dispatcher's right, the codes sorted by identifier,
// and the activation (1820) of the current row's code, offered for one row with a key at most.
class CVzdKodList : public CEntityList<CRsVzdKod>
{
public:
    CVzdKodList(int nDetailTemplateId, int nNewTemplateId, int nReportTemplateId);

    bool AcceptRecord(CRsVzdKod& codes) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;
    CVzdKodActivation& Activation() { return m_activation; }

private:
    bool CanActivate() const;
    void Activate();

    CVzdKodActivation m_activation;
};

// The notification codes with their groups.
class CVzdKodVyrList : public CVzdKodList
{
public:
    CVzdKodVyrList();
    bool AcceptRecord(CRsVzdKod& codes) override;
    void DefineColumns() override;
};

// The solution codes with their measures and the measures' processors.
class CVzdKodResList : public CVzdKodList
{
public:
    CVzdKodResList();
    bool AcceptRecord(CRsVzdKod& codes) override;
    void DefineColumns() override;
};
