/*
 * Makes the Word document command available to the application. The public function first
 * registers the tables and modules this one builds on, then its own runner and the routed command
 * that names it. A registrant lets the whole sequence run once, however often it is called.
 */
#include "plan/generation/view/PlanGenerationModule.h"

#include "codelists/CodeListsTables.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/MapEngineTables.h"
#include "measures/MeasuresTables.h"
#include "measures/view/MeasuresModule.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/view/PlanModule.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/QelCommandRunners.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/services/ServicesTables.h"
#include "registers/sites/SitesTables.h"
#include "registers/warehouses/WarehousesTables.h"
#include "risk/RiskTables.h"
#include "risk/view/RiskModule.h"

namespace {

// The crisis-plan document and its previews, in the mode of the routed id.
void RegisterCommandRunners()
{
    // The runner passes on just the command id, from which CTrWizWrdKp::RunCommand works out the
    // mode. The creation parameter is not used.
    const SQelCommandRunnerRow runners[] = {
        {u"CTrWizWrdKp",
         [](const CQelRoutedCommand& command, CZyrParamCreate*) { return CTrWizWrdKp::RunCommand(command.id); }},
    };
    QelRegisterCommandRunners(runners);
    using K = CQelRoutedCommand::EKind;
    // The last text names the runner registered above, so the two spellings must stay identical.
    const CQelRoutedCommand commands[] = {
        {kCmdWordDocument, K::DialogOnly, u"Vytvoření dokumentu MS Word", u"CTrWizWrdKp"},
    };
    QelRegisterRoutedCommands(commands);
}

} // namespace

void QelRegisterPlanGenerationModule()
{
    // The guard comes before the other registrations, so a second call returns without adding any
    // row twice.
    const CZyrRegistrant registrant(QStringLiteral("plan/generation"));
    if (registrant.IsRepeated())
        return;
    QelRegisterMapEngineTables();
    QelRegisterCodeListsTables();
    QelRegisterOrganisationsTables();
    QelRegisterPersonsTables();
    QelRegisterSitesTables();
    QelRegisterProcessorsTables();
    QelRegisterContractsTables();
    QelRegisterServicesTables();
    QelRegisterResourcesTables();
    QelRegisterWarehousesTables();
    QelRegisterRiskTables();
    QelRegisterRiskModule();
    QelRegisterMeasuresTables();
    QelRegisterMeasuresModule();
    QelRegisterPlanModule();
    // The module's own commands come last, when everything registered above is in place.
    RegisterCommandRunners();
}
