#include "registers/sites/SitesTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/RsPracovStru.h"

void QelRegisterSitesTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsBudovy>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsPracov>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsPracovStru>());
}
