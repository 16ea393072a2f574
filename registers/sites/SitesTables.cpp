#include "registers/sites/SitesTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "registers/sites/RsBudovy.h"

void QelRegisterSitesTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsBudovy>());
}
