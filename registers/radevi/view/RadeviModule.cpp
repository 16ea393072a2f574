/*
 * Ties a menu entry to the update of persons from RAdevi. The entry carries a command id, the
 * routed command maps that id to a runner name, and the runner builds the wizard object, gives it
 * a progress factory and executes it. The id and the name are the only links between the tables,
 * so a change to either must be made on both sides.
 */
#include "registers/radevi/view/RadeviModule.h"

#include "framework/ui/dialogs/ZyrProgress.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/entity/QelCommandRunners.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
#include "registers/radevi/TrWizRadevi.h"
#include "registers/radevi/view/RadeviCommandIds.h"

namespace {

void RegisterCommandRunners()
{
    const SQelCommandRunnerRow runners[] = {
        {u"CTrWizRadevi",
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             CTrWizRadevi command(nullptr);
             command.SetProgressFactory(&CZyrProgressStatus::Open);
             return command.Execute();
         }},
    };
    QelRegisterCommandRunners(runners);
    using K = CQelRoutedCommand::EKind;
    // The last field must equal the name in the runner row above, letter for letter, since nothing
    // else joins the two.
    const CQelRoutedCommand commands[] = {
        {kCmdUpdatePersonsRadevi, K::Standard, u"Zaktualizuje osoby z RAdevi", u"CTrWizRadevi"},
    };
    QelRegisterRoutedCommands(commands);
}

// The main window's entry of the register: the persons brought up to date.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceToolsEnd, 50, kCmdUpdatePersonsRadevi, u"Aktualizovat osoby z RAdevi"},
};

} // namespace

void QelRegisterRadeviModule()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/radevi"));
    // A repeat leaves before anything below is registered a second time.
    if (registrant.IsRepeated())
        return;
    ZyrRegisterMenuEntries(kMenuEntries);
    QelRegisterOrganisationsTables();
    QelRegisterPersonsTables();
    RegisterCommandRunners();
}
