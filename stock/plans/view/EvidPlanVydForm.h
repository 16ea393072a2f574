#pragma once

#include "stock/plans/view/EvidPlanForm.h"

// An issue plan: material a store is to hand out, always of a named resource, which fills the
// plan's codes, store, group and prices; it may come from a decision of the reserve system.
class CEvidPlanVydForm : public CEvidPlanForm
{
public:
    CEvidPlanVydForm() : CEvidPlanForm(CRsEvidPlan::kIssue) {}
};

class CEvidPlanVydFormAdd : public CEvidPlanVydForm
{
public:
    CEvidPlanVydFormAdd() { SetAddForm(true); }
};
