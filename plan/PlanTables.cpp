#include "plan/PlanTables.h"

#include "framework/data/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "plan/RsKp.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/overview/RsKpTab.h"
#include "product/core/QelTableRegistry.h"

void QelRegisterPlanTables()
{
    const CZyrRegistrant registrant(QStringLiteral("plan"));
    if (registrant.IsRepeated())
        return;
    QelRegisterTable(ZyrRecordsetClassOf<CRsKp>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsKpObj>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsKpData>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsKpTab>());
}
