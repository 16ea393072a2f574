#include "plan/view/PlanModule.h"

#include "plan/PlanTables.h"

void QelRegisterPlanModule()
{
    QelRegisterPlanTables();
}
