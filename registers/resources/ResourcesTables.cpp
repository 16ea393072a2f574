/*
 * Registers the recordset classes of the resources module so that they can be found by table or
 * class name. The registers it builds on go first, then its own tables, and last the finder
 * through which contract items reach the means catalogue. A repeated call changes nothing.
 */
#include "registers/resources/ResourcesTables.h"

#include "codelists/CodeListsTables.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/contracts/RsSmlouvyProstr.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsAnZdrojeStru.h"
#include "registers/resources/RsPotreby.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsProstrObr.h"
#include "registers/resources/RsProstrPar.h"
#include "registers/resources/RsProstrSoupr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/RsSluzbyStav.h"
#include "registers/services/ServicesTables.h"
#include "registers/sites/SitesTables.h"

void QelRegisterResourcesTables()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/resources"));
    // More than one register may ask for this one, so a repeated call has to end before anything
    // is registered twice.
    if (registrant.IsRepeated())
        return;
    // Resources look up rows of these registers, such as organisations, persons, sites, contracts
    // and services, so their tables are registered before the ones below.
    QelRegisterCodeListsTables();
    QelRegisterOrganisationsTables();
    QelRegisterPersonsTables();
    QelRegisterSitesTables();
    QelRegisterProcessorsTables();
    QelRegisterContractsTables();
    QelRegisterServicesTables();
    // Means and groups come before the resources that refer to them, and the resources before
    // their parameters and structure. The requirements table AnHranyPoz is absent on purpose: the
    // measures module registers it after its own tables.
    QelRegisterTable(ZyrRecordsetClassOf<CRsProstr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSkupiny>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnZdroje>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnZdrojePar>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnZdrojeStru>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsProstrPar>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsProstrObr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsProstrSoupr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsPotreby>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSluzbyStav>());
    // The persons register below writes a function's new holder into its force resources by this name.
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnZdrojeSily);
    // A contract item finds its means in this register's catalogue.
    CRsSmlouvyProstr::SetCatalogueFinder(&CRsProstr::CatalogueMeans);
}
