#pragma once

#include "measures/RsAnVystHrany.h"
#include "measures/plans/view/PlanList.h"
#include "product/entity/bases/EntityList.h"

// The task plan of a main project: per edge its start, duration and finish (times, or dates for a
// solver), its delay and total float, in the order of the outline and of the tasks; Enter opens
// the task form of the plan's kind.
class CAnVystHranyList : public CEntityList<CRsAnVystHrany, CPlanList>
{
public:
    CAnVystHranyList();

    bool PrepareRecord(CRsAnVystHrany& plan) override;
    bool AcceptRecord(CRsAnVystHrany& plan) override;
    void DefineColumns() override;
    void OpenDetail() override;
};
