#include "registers/services/ServicesTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "registers/services/RsSluzby.h"
#include "registers/services/RsSluzbyPar.h"

void QelRegisterServicesTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsSluzby>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSluzbyPar>());
}
