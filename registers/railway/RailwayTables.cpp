#include "registers/railway/RailwayTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "registers/railway/RsInfraTrate.h"

void QelRegisterRailwayTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraTrate>());
}
