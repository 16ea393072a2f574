#include "plan/generation/view/PlanGenerationModule.h"

#include "framework/util/ZyrRegistrant.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "product/entity/QelCommandRunners.h"

namespace {

// The crisis-plan document and its previews, in the mode of the routed id.
void RegisterCommandRunners()
{
    const SQelCommandRunnerRow runners[] = {
        {u"CTrWizWrdKp",
         [](const CQelRoutedCommand& command, CZyrParamCreate*) { return CTrWizWrdKp::RunCommand(command.id); }},
    };
    QelRegisterCommandRunners(runners);
}

} // namespace

void QelRegisterPlanGenerationModule()
{
    const CZyrRegistrant registrant(QStringLiteral("plan/generation"));
    if (registrant.IsRepeated())
        return;
    RegisterCommandRunners();
}
