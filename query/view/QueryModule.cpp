#include "query/view/QueryModule.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/engine/view/MapEngineModule.h"
#include "measures/MeasuresTables.h"
#include "measures/view/MeasuresModule.h"
#include "plan/view/PlanModule.h"
#include "product/entity/QelSearchEntry.h"
#include "query/view/pages/WizQOpen.h"
#include "registers/codes/view/CodeListsRegister.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/processors/view/ProcessorsRegister.h"
#include "registers/railway/view/RailwayRegister.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/resources/view/ResourcesRegister.h"
#include "registers/services/view/ServicesRegister.h"
#include "registers/sites/view/SitesRegister.h"
#include "registers/warehouses/view/WarehousesRegister.h"
#include "risk/RiskTables.h"
#include "risk/view/RiskModule.h"

namespace {

constexpr SZyrStringRow kCaptions[] = {
#include "query/view/QueryCaptions.inc"
};

} // namespace

void QelRegisterQueryModule()
{
    const CZyrRegistrant registrant(QStringLiteral("query"));
    if (registrant.IsRepeated())
        return;
    QelRegisterMapEngineView();
    QelRegisterCodeListsRegister();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterSitesRegister();
    QelRegisterProcessorsTables();
    QelRegisterProcessorsRegister();
    QelRegisterContractsTables();
    QelRegisterContractsRegister();
    QelRegisterServicesRegister();
    QelRegisterResourcesTables();
    QelRegisterResourcesRegister();
    QelRegisterWarehousesRegister();
    QelRegisterRailwayRegister();
    QelRegisterRiskTables();
    QelRegisterRiskModule();
    QelRegisterMeasuresTables();
    QelRegisterMeasuresModule();
    QelRegisterPlanModule();
    ZyrAddStringTable(kCaptions);
    QelRegisterSearchEntry(CWizQOpen::GetQueryCodes(), QelRunQuerySearch);
}
