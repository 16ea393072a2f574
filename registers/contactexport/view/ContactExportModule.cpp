/*
 * Connects the numeric ids of the contact export commands to the code that carries them out. A
 * routed command names its runner by a string, and the runner builds the command object on the
 * stack, executes it and returns its result. Registration first brings in the tables of
 * organisations, persons, sites and resources, then the runners, then the commands, and it does
 * its work only once.
 */
#include "registers/contactexport/view/ContactExportModule.h"

#include "framework/util/ZyrRegistrant.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelCommandRunners.h"
#include "registers/contactexport/TrExportKontaktyNokia.h"
#include "registers/contactexport/TrExportSkupinyNokia.h"
#include "registers/contactexport/TrInterniQBVBudSpoj.h"
#include "registers/contactexport/TrInterniQBVSkupina.h"
#include "registers/contactexport/view/ContactExportCommandIds.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/sites/SitesTables.h"

namespace {

void RegisterCommandRunners()
{
    // The names here are the link to the fourth field of the routed commands below; a name changed
    // in one list has to be changed in the other too.
    const SQelCommandRunnerRow runners[] = {
        // The phone contact exports run only with a group list in the first command parameter.
        {u"CTrExportKontaktyNokia",
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             const QString groups = QelCommandLineParam(0);
             // An empty group list counts as success: the runner returns true and no export object
             // is created.
             if (groups.isEmpty())
                 return true;
             CTrExportKontaktyNokia command(groups);
             return command.Execute();
         }},
        {u"CTrExportSkupinyNokia",
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             const QString groups = QelCommandLineParam(0);
             if (groups.isEmpty())
                 return true;
             // Only the first parameter is checked here; the other four are handed on as they
             // come, empty ones included.
             CTrExportSkupinyNokia command(groups, QelCommandLineParam(1), QelCommandLineParam(2),
                                           QelCommandLineParam(3), QelCommandLineParam(4));
             return command.Execute();
         }},
        // The ministry's node 2 ("Bud") gives, node 1 ("Spoj") receives.
        {u"CTrInterniQBVBudSpoj",
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             // The constructor takes the giving node first and the receiving node second. Swapping
             // the numbers would turn the direction of the transfer round.
             CTrInterniQBVBudSpoj command(2, 1);
             return command.Execute();
         }},
        {u"CTrInterniQBVSpoj030", QelRunOnStack<CTrInterniQBVSpoj030>()},
        {u"CTrInterniQBVSpojZvl", QelRunOnStack<CTrInterniQBVSpojZvl>()},
        {u"CTrInterniQBVSpojZvlOck", QelRunOnStack<CTrInterniQBVSpojZvlOck>()},
    };
    QelRegisterCommandRunners(runners);
    using K = CQelRoutedCommand::EKind;
    // The two phone exports are marked for the command line only, in keeping with runners that do
    // nothing without its first parameter.
    const CQelRoutedCommand commands[] = {
        {kCmdExportKontaktyNokia, K::CommandLineOnly, u"Export kontaktů do Nokia", u"CTrExportKontaktyNokia"},
        {kCmdExportSkupinyNokia, K::CommandLineOnly, u"Export kontaktů skupin do Nokia", u"CTrExportSkupinyNokia"},
        {kCmdInterniQBVBudSpoj, K::Standard, u"Interní přenos adres z QBV Bud do QBV Spoj", u"CTrInterniQBVBudSpoj"},
        {kCmdInterniQBVSpoj030, K::Standard,
         u"Interní přenos pro QBV vytvoření v QBV Spoj skupinu zdroje sil - odbor 030", u"CTrInterniQBVSpoj030"},
        {kCmdInterniQBVSpojZvl, K::Standard,
         u"Interní přenos pro QBV vytvoření v QBV Spoj skupinu zdroje sil - zvláštní", u"CTrInterniQBVSpojZvl"},
        {kCmdInterniQBVSpojZvlOck, K::Standard,
         u"Interní přenos pro QBV vytvoření v QBV Spoj skupinu zdroje sil -  kontakty pro očkování",
         u"CTrInterniQBVSpojZvlOck"},
    };
    QelRegisterRoutedCommands(commands);
}

} // namespace

void QelRegisterContactExportModule()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/contactexport"));
    // A repeated call ends here, before a table, runner or command could be registered twice.
    if (registrant.IsRepeated())
        return;
    QelRegisterOrganisationsTables();
    QelRegisterPersonsTables();
    QelRegisterSitesTables();
    QelRegisterResourcesTables();
    RegisterCommandRunners();
}
