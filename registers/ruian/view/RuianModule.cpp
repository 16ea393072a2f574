/*
 * Connects the register's imports to the shell: a command id selects a routed command, whose last
 * text names a runner, and the runner builds the import and executes it. Two of the commands also
 * have menu entries, the other two are for the command line only. Registration takes effect once
 * and also brings in the tables of the other modules that the imports work on.
 */
#include "registers/ruian/view/RuianModule.h"

#include "codelists/CodeListsTables.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/MapEngineTables.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelCommandRunners.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/ruian/view/RuianCaptionIds.h"
#include "registers/ruian/view/RuianCommandIds.h"
#include "registers/ruian/view/TrWizAdresy.h"
#include "registers/ruian/view/TrWizAdresyAdd.h"
#include "registers/ruian/view/TrWizAdresySplit.h"
#include "registers/ruian/view/TrWizObce.h"
#include "registers/sites/SitesTables.h"

namespace {

constexpr SZyrStringRow kCaptions[] = {
#include "registers/ruian/view/RuianCaptions.inc"
};

void RegisterCommandRunners()
{
    // The names are the link to the routed commands below, so a name changed here must change
    // there as well. Each runner holds its command on the stack, so the command is gone once
    // Execute has returned its result.
    const SQelCommandRunnerRow runners[] = {
        {u"CTrWizAdresy",
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             // Without a calling window the wizard opens with no parent.
             CTrWizAdresy command(nullptr);
             command.SetProgressFactory(&CZyrProgressStatus::Open);
             return command.Execute();
         }},
        {u"CTrWizAdresySplit",
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             // No progress factory is set, as the split's Exec never opens a progress window.
             CTrWizAdresySplit command(QelCommandLineParam(0));
             return command.Execute();
         }},
        {u"CTrWizAdresyAdd",
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             CTrWizAdresyAdd command(QelCommandLineParam(0));
             // Needed on the command line too: Exec gives up when OpenProgress finds no factory.
             command.SetProgressFactory(&CZyrProgressStatus::Open);
             return command.Execute();
         }},
        {u"CTrWizObce",
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             CTrWizObce command(nullptr);
             command.SetProgressFactory(&CZyrProgressStatus::Open);
             return command.Execute();
         }},
    };
    QelRegisterCommandRunners(runners);
    using K = CQelRoutedCommand::EKind;
    const CQelRoutedCommand commands[] = {
        {kCmdInsertAddressPoints, K::Standard, u"Vložit adresní místa z RÚIAN ve formátu CSV", u"CTrWizAdresy"},
        {kCmdInsertMunicipalities, K::Standard, u"Vložit obce a obce s rozš. půs. z RÚIAN ve formátu CSV",
         u"CTrWizObce"},
        {kCmdSplitAddressFiles, K::CommandLineOnly, u"Rozdělení souborů s adresními místy", u"CTrWizAdresySplit"},
        {kCmdAddAddressFiles, K::CommandLineOnly, u"Přidat soubory s adresními místy", u"CTrWizAdresyAdd"},
    };
    QelRegisterRoutedCommands(commands);
}

// The main window's entries of the register: the municipalities and the address points read in.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceToolsEnd, 10},
    {kPlaceToolsEnd, 20, kCmdInsertMunicipalities, u"Vložit obce a obce s rozš. půs. z RÚIAN"},
    {kPlaceToolsEnd, 30, kCmdInsertAddressPoints, u"Vložit adresní místa z RÚIAN"},
};

} // namespace

void QelRegisterRuianModule()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/ruian"));
    // A repeated call leaves here, so menu entries, tables and runners are not registered twice.
    if (registrant.IsRepeated())
        return;
    ZyrRegisterMenuEntries(kMenuEntries);
    QelRegisterCodeListsTables();
    QelRegisterOrganisationsTables();
    QelRegisterSitesTables();
    QelRegisterMapEngineTables();
    ZyrAddStringTable(kCaptions);
    RegisterCommandRunners();
}
