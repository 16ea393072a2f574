/*
 * Enters the recordset classes of this register into the table registry, after the registers they
 * build on have entered theirs. The function may be called from several places, as a named
 * registrant lets only the first call through. Three of the classes are also registered by name
 * for registers that look them up that way.
 */
#include "registers/sites/SitesTables.h"

#include "codelists/CodeListsTables.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/MapEngineTables.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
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
    const CZyrRegistrant registrant(QStringLiteral("registers/sites"));
    // Tested before the calls below, so a repeated call ends here and does not go through the
    // other registers again.
    if (registrant.IsRepeated())
        return;
    QelRegisterMapEngineTables();
    QelRegisterCodeListsTables();
    QelRegisterOrganisationsTables();
    QelRegisterPersonsTables();
    // A new table of this register needs its line here; the registration by name below is a
    // separate step.
    QelRegisterTable(ZyrRecordsetClassOf<CRsBudovy>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsPracov>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsPracovStru>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSklady>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSkladyObr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidSklady>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsNebLatky>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsUlozeniNL>());
    // The organisations and persons registers below look their workplaces and buildings up by these names.
    ZYR_REGISTER_RECORDSET_CLASS(CRsPracov);
    ZYR_REGISTER_RECORDSET_CLASS(CRsBudovy);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidSklady);
}
