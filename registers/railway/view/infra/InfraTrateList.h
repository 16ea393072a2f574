#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/infra/RsInfraTrate.h"

// The railway lines of the node; the map shows a line through its sections.
class CInfraTrateList : public CEntityList<CRsInfraTrate>
{
public:
    CInfraTrateList();

    bool AcceptRecord(CRsInfraTrate& lines) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;
};
