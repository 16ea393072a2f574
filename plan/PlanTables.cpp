/*
 * Registers the four recordset classes of the plan after the tables of the modules they draw on,
 * and does nothing when called again.
 */
#include "plan/PlanTables.h"

#include "codelists/CodeListsTables.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/MapEngineTables.h"
#include "measures/MeasuresTables.h"
#include "plan/RsKp.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/overview/RsKpTab.h"
#include "product/core/QelTableRegistry.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/sites/SitesTables.h"
#include "risk/RiskTables.h"

void QelRegisterPlanTables()
{
    // Asked before the first registration, so a repeated call under this name returns without
    // adding a table twice.
    const CZyrRegistrant registrant(QStringLiteral("plan"));
    if (registrant.IsRepeated())
        return;
    // The other modules go first. The plan's recordsets look up rows of theirs, for example CRsZpr
    // from a document and CRsOrg or CRsBudovy from a chapter's data.
    QelRegisterMapEngineTables();
    QelRegisterCodeListsTables();
    QelRegisterOrganisationsTables();
    QelRegisterPersonsTables();
    QelRegisterSitesTables();
    QelRegisterProcessorsTables();
    QelRegisterContractsTables();
    QelRegisterResourcesTables();
    QelRegisterRiskTables();
    QelRegisterMeasuresTables();
    QelRegisterTable(ZyrRecordsetClassOf<CRsKp>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsKpObj>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsKpData>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsKpTab>());
}
