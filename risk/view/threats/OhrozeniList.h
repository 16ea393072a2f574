#pragma once

#include "product/entity/bases/EntityList.h"
#include "risk/threats/RsOhrozeni.h"

// The overview of threats (1176 under its processor, 1177 alone): the threats of the context
// processor, or of what the node scope admits, narrowed to the context threat group and risk
// place, the riskiest first. Enter opens the threat with its processor in the context; the list
// shows threats in the map (7000), recounts and evaluates its node (6398), stores a threat in
// memory (20514) and copies the stored threat into its processor (20515).
class COhrozeniList : public CEntityList<CRsOhrozeni>
{
public:
    COhrozeniList();

    bool AcceptRecord(CRsOhrozeni& threats) override;
    void DefineColumns() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    void StoreRecord() override;
    bool CanAddFromStored() override;
    void AddFromStored() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    void ShowInMap();
    void RecountAll();

protected:
    // The preparation of the entity list base, which the lists of threats build on.
    using ThreatListBase = CEntityList<CRsOhrozeni>;

private:
    // The processor of the list, else the current threat's (0 when it cannot be read).
    long ThreatProcessor();
};
