#pragma once

#include "measures/RsAnVystVazby.h"
#include "measures/plans/view/PlanList.h"
#include "product/entity/bases/EntityList.h"

// The link overview of a main project: every edge of its network with its nodes, kind, project
// and lower project, computed afresh each time the list opens or reloads. It opens nothing.
class CAnVystVazbyList : public CEntityList<CRsAnVystVazby, CPlanList>
{
public:
    CAnVystVazbyList();

    bool AcceptRecord(CRsAnVystVazby& links) override;
    void DefineColumns() override;
    bool CanOpenDetail() override { return false; }
    void OpenDetail() override {}
    bool OnCommand(int nId, qintptr argument) override;

private:
    // Computes the overview of the main project; without one there is nothing to compute. A
    // failure is reported by the command, and the list shows what the table holds.
    void ComputeOverview();
};
