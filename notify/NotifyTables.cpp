#include "notify/NotifyTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "notify/RsHlasPar.h"
#include "notify/RsSitParHodn.h"

void QelRegisterNotifyTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsSitParHodn>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsHlasPar>());
}
