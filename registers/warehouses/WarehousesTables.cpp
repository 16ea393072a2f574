/*
 * Registers the supply and inventory group tables, after the registers of organisations, persons,
 * sites, processors, contracts and resources. The supply's lookups lead to recordsets of those
 * registers, so a caller needs only this one call to have them registered too.
 */
#include "registers/warehouses/WarehousesTables.h"

#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/sites/SitesTables.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "registers/warehouses/RsZasoby.h"

void QelRegisterWarehousesTables()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/warehouses"));
    // A repeated call ends here, before it registers anything, so more than one caller may ask for
    // this register.
    if (registrant.IsRepeated())
        return;
    QelRegisterOrganisationsTables();
    QelRegisterPersonsTables();
    QelRegisterSitesTables();
    QelRegisterProcessorsTables();
    QelRegisterContractsTables();
    QelRegisterResourcesTables();
    QelRegisterTable(ZyrRecordsetClassOf<CRsZasoby>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidInventSkup>());
    // The resources below look their inventory group up by this name.
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidInventSkup);
}
