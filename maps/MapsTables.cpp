/*
 * Makes the map tables known to the application's table registry through one function. The
 * function first asks a registrant named "maps" whether it has run before, then has the
 * neighbouring modules register their tables, and last adds its own recordset classes one at a
 * time. CRsAnZdrojeSkupPol comes from the resources module's headers but is registered here, after
 * the groups its rows point to.
 */
#include "maps/MapsTables.h"

#include "codelists/CodeListsTables.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/MapEngineTables.h"
#include "maps/RsAnZdrojeSkup.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapObr.h"
#include "maps/RsMapPodkl.h"
#include "maps/RsMapPodklDat.h"
#include "maps/RsMapPodklSoub.h"
#include "maps/RsMapPodklZdroje.h"
#include "maps/RsMapZakrObj.h"
#include "maps/RsMapZakrVrstvy.h"
#include "maps/RsShpLink.h"
#include "maps/RsShpObr.h"
#include "maps/RsShpZdroje.h"
#include "product/core/QelTableRegistry.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/resources/RsAnZdrojeSkupPol.h"
#include "registers/sites/SitesTables.h"
#include "risk/RiskTables.h"

void QelRegisterMapsTables()
{
    const CZyrRegistrant registrant(QStringLiteral("maps"));
    // The check stands ahead of the nested calls, so a repeated run returns without going through
    // the other modules again.
    if (registrant.IsRepeated())
        return;
    // The other modules' registration functions run before the first map class is added.
    QelRegisterMapEngineTables();
    QelRegisterCodeListsTables();
    QelRegisterOrganisationsTables();
    QelRegisterSitesTables();
    QelRegisterResourcesTables();
    QelRegisterRiskTables();
    QelRegisterTable(ZyrRecordsetClassOf<CRsMapAtrib>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsMapPodkl>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnZdrojeSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsMapPodklSoub>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsMapPodklDat>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsMapPodklZdroje>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsMapObr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsShpZdroje>());
    // The items of resource groups refer to the groups registered above.
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnZdrojeSkupPol>());
    // The pictures and internet links of map objects.
    QelRegisterTable(ZyrRecordsetClassOf<CRsShpObr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsShpLink>());
    // The layers and objects of the drawings.
    QelRegisterTable(ZyrRecordsetClassOf<CRsMapZakrVrstvy>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsMapZakrObj>());
}
