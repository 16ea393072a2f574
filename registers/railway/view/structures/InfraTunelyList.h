#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/infra/RsInfraTunely.h"

// The railway tunnels of the node, or of the context line section, with the section's end points
// and the map object.
class CInfraTunelyList : public CEntityList<CRsInfraTunely>
{
public:
    CInfraTunelyList();

    bool AcceptRecord(CRsInfraTunely& tunnels) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;
};
