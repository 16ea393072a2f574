#include "registers/sites/SitesTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "maps/engine/MapEngineTables.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/RsNebLatky.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/RsPracovStru.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/RsSkladyObr.h"
#include "registers/sites/RsUlozeniNL.h"

void QelRegisterSitesTables()
{
    // Buildings and workplaces name their map objects.
    QelRegisterMapEngineTables();
    QelRegisterTable(ZyrRecordsetClassOf<CRsBudovy>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsPracov>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsPracovStru>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSklady>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSkladyObr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidSklady>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsNebLatky>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsUlozeniNL>());
}
