#include "notify/NotifyTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "notify/RsHlasPar.h"
#include "notify/RsSitParHodn.h"

void QelRegisterNotifyTables()
{
    const CZyrRegistrant registrant(QStringLiteral("notify"));
    if (registrant.IsRepeated())
        return;
    QelRegisterTable(ZyrRecordsetClassOf<CRsSitParHodn>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsHlasPar>());
}
