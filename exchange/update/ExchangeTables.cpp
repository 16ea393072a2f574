#include "exchange/update/ExchangeTables.h"

#include "exchange/update/RsZyrUpd.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelTableRegistry.h"

void QelRegisterExchangeTables()
{
    const CZyrRegistrant registrant(QStringLiteral("exchange/tables"));
    if (registrant.IsRepeated())
        return;
    QelRegisterTable(ZyrRecordsetClassOf<CRsZyrUpd>());
}
