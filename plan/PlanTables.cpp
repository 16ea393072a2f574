#include "plan/PlanTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "plan/RsKp.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"

void QelRegisterPlanTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsKp>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsKpObj>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsKpData>());
}
