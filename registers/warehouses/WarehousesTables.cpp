#include "registers/warehouses/WarehousesTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "registers/warehouses/RsEvidSklady.h"

void QelRegisterWarehousesTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidSklady>());
}
