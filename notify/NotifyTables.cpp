#include "notify/NotifyTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "notify/RsHlasCast.h"
#include "notify/RsHlasPar.h"
#include "notify/RsSitPar.h"
#include "notify/RsSitParHodn.h"
#include "notify/dispatch/RsVzdAkt.h"
#include "notify/dispatch/RsVzdKod.h"
#include "notify/messages/RsZpravyOde.h"
#include "notify/messages/RsZpravyPri.h"

void QelRegisterNotifyTables()
{
    const CZyrRegistrant registrant(QStringLiteral("notify"));
    if (registrant.IsRepeated())
        return;
    QelRegisterTable(ZyrRecordsetClassOf<CRsSitPar>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsHlasCast>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSitParHodn>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsHlasPar>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsVzdKod>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsVzdAkt>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZpravyOde>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZpravyPri>());
}
