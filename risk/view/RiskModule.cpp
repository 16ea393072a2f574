#include "risk/view/RiskModule.h"

#include "risk/RiskTables.h"

void QelRegisterRiskModule()
{
    QelRegisterRiskTables();
}
