#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/infra/RsInfraMosty.h"

// The railway bridges of the node, or of the context line section, with the section's end points
// and the map object; the full column set adds the summaries of spans, piers and abutments.
class CInfraMostyList : public CEntityList<CRsInfraMosty>
{
public:
    CInfraMostyList();

    bool AcceptRecord(CRsInfraMosty& bridges) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;
};
