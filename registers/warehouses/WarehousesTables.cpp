#include "registers/warehouses/WarehousesTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "registers/warehouses/RsZasoby.h"

void QelRegisterWarehousesTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsZasoby>());
}
