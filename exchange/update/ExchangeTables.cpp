#include "exchange/update/ExchangeTables.h"

#include "app/core/QelTableRegistry.h"
#include "exchange/update/RsZyrUpd.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"

void QelRegisterExchangeTables()
{
    const CZyrRegistrant registrant(QStringLiteral("exchange/tables"));
    if (registrant.IsRepeated())
        return;
    QelRegisterTable(ZyrRecordsetClassOf<CRsZyrUpd>());
}
