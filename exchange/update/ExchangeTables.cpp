#include "exchange/update/ExchangeTables.h"

#include "codelists/CodeListsTables.h"
#include "exchange/update/RsZyrUpd.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/MapEngineTables.h"
#include "maps/MapsTables.h"
#include "measures/MeasuresTables.h"
#include "plan/PlanTables.h"
#include "product/core/QelTableRegistry.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/sites/SitesTables.h"
#include "registers/warehouses/WarehousesTables.h"
#include "risk/RiskTables.h"

void QelRegisterExchangeTables()
{
    const CZyrRegistrant registrant(QStringLiteral("exchange/tables"));
    if (registrant.IsRepeated())
        return;
    QelRegisterMapEngineTables();
    QelRegisterCodeListsTables();
    QelRegisterOrganisationsTables();
    QelRegisterPersonsTables();
    QelRegisterSitesTables();
    QelRegisterProcessorsTables();
    QelRegisterContractsTables();
    QelRegisterResourcesTables();
    QelRegisterWarehousesTables();
    QelRegisterRiskTables();
    QelRegisterMeasuresTables();
    QelRegisterPlanTables();
    QelRegisterMapsTables();
    QelRegisterTable(ZyrRecordsetClassOf<CRsZyrUpd>());
}
