#pragma once

#include "measures/RsAnVystHrany.h"
#include "measures/plans/view/PlanList.h"

// The task plan of a main project: per edge its start, duration and finish (times, or dates for a
// solver), its delay and total float, in the order of the outline and of the tasks; Enter opens
// the task form of the plan's kind.
class CAnVystHranyList : public CPlanList
{
public:
    CAnVystHranyList();

    bool PrepareRecordset(CZyrRecordset* pSet) override;
    bool AcceptRecordset(CZyrRecordset* pSet) override;
    void DefineColumns() override;
    void OpenDetail() override;
};
