#include "registers/warehouses/WarehousesTables.h"

#include "framework/data/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelTableRegistry.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "registers/warehouses/RsZasoby.h"

void QelRegisterWarehousesTables()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/warehouses"));
    if (registrant.IsRepeated())
        return;
    QelRegisterTable(ZyrRecordsetClassOf<CRsZasoby>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidInventSkup>());
}
