/*
 * Plugs the railway module into the program's registries through one entry function, whose body is
 * skipped on a repeated call. File-local tables hold the data: templates, reports, captions and
 * tree items pasted in from .inc files, and menu entries written out here. The entry function
 * hands these over, pulls in other registers, sets up the routed commands and registers the
 * recordset and view classes. Commands are linked by id and name: a menu entry can carry a command
 * id, the routed command ties that id to a runner name, and the runner creates the command object
 * and executes it.
 */
#include "registers/railway/view/RailwayRegister.h"

#include "codelists/CodeListsTables.h"
#include "codelists/view/CodeListsRegister.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/view/MapEngineModule.h"
#include "product/core/QelClientVersion.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/QelTreeSectionItems.h"
#include "query/view/QueryModule.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/railway/RailwayTables.h"
#include "registers/railway/TrImportDrazniUrad.h"
#include "registers/railway/TrWizPrenMelta.h"
#include "registers/railway/infra/RsInfraKoleje.h"
#include "registers/railway/infra/RsInfraMosty.h"
#include "registers/railway/infra/RsInfraRampy.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "registers/railway/infra/RsInfraTunely.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/infra/RsInfraVlecky.h"
#include "registers/railway/infra/TrInterniQXRInfra.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayCommandIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/RailwayTreeItemIds.h"
#include "registers/railway/view/WizPrenMelta.h"
#include "registers/railway/view/infra/InfraDopravnyForm.h"
#include "registers/railway/view/infra/InfraDopravnyList.h"
#include "registers/railway/view/infra/InfraKolejeList.h"
#include "registers/railway/view/infra/InfraRampyList.h"
#include "registers/railway/view/infra/InfraTrateForm.h"
#include "registers/railway/view/infra/InfraTrateList.h"
#include "registers/railway/view/infra/InfraUsekyForm.h"
#include "registers/railway/view/infra/InfraUsekyList.h"
#include "registers/railway/view/infra/InfraVleckyForm.h"
#include "registers/railway/view/infra/InfraVleckyList.h"
#include "registers/railway/view/infra/InfraVleckyObrListCtrl.h"
#include "registers/railway/view/infra/InfraVleckySoubListCtrl.h"
#include "registers/railway/view/search/WizQInfra.h"
#include "registers/railway/view/structures/InfraMostyForm.h"
#include "registers/railway/view/structures/InfraMostyList.h"
#include "registers/railway/view/structures/InfraMostyOperyList.h"
#include "registers/railway/view/structures/InfraMostyPilireList.h"
#include "registers/railway/view/structures/InfraMostyPoleList.h"
#include "registers/railway/view/structures/InfraTunelyForm.h"
#include "registers/railway/view/structures/InfraTunelyList.h"
#include "registers/railway/view/vlaky/VlakyForm.h"
#include "registers/railway/view/vlaky/VlakyList.h"
#include "registers/railway/view/vlaky/VlakySpecVozyForm.h"
#include "registers/railway/view/vlaky/VlakyVozidlaForm.h"
#include "registers/railway/view/vlaky/VlakyVozidlaList.h"
#include "registers/railway/view/vlaky/VlakyVozyForm.h"
#include "registers/railway/view/vlaky/VlakyVozyList.h"
#include "registers/railway/view/vlaky/VlakyVozyOrgForm.h"
#include "registers/railway/view/vlaky/VlakyVozyOrgList.h"
#include "registers/railway/view/vlaky/VlakyVozyTypyForm.h"
#include "registers/railway/view/vlaky/VlakyVozyTypyList.h"
#include "registers/railway/vlaky/RsVlaky.h"
#include "registers/railway/vlaky/RsVlakySpec.h"
#include "registers/railway/vlaky/RsVlakyVozidla.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"
#include "registers/railway/vlaky/RsVlakyVozyOrg.h"
#include "registers/railway/vlaky/RsVlakyVozyTypy.h"
#include "registers/sites/view/SitesRegister.h"

namespace {

using R = EQelRegistration;

// The include pastes bare initialisers between the braces, so the .inc file must hold nothing but
// rows that are constant expressions. The array takes its length from them; a row added there
// needs no count changed here.
constexpr SQelTemplateRow kTemplates[] = {
#include "registers/railway/view/RailwayTemplates.inc"
};

// Kept apart from the templates because the row type differs; both arrays go to the registry in
// one call.
constexpr SQelReportRow kReports[] = {
#include "registers/railway/view/RailwayReports.inc"
};

// Caption texts by id. The ids in RailwayCaptionIds.h are only numbers, so a caption shows text
// only once a string table holding its id has been added.
constexpr SZyrStringRow kCaptions[] = {
#include "registers/railway/view/RailwayCaptions.inc"
};

// The timetable exchange: its wizard, then the chosen transfer on the command's own connection; the take-over
// of a source node's infrastructure, whose GUID follows the command id on the command line; the import of the
// rail-vehicle register.
void RegisterCommandRunners()
{
    // Each row pairs a name with the code to run. The name is the key that the routed commands
    // below repeat in their last field, so both spellings must agree; the order of the rows does
    // not matter, and it does differ between the two tables.
    const SQelCommandRunnerRow runners[] = {
        {u"CTrWizPrenMelta",
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             CTrWizPrenMelta command;
             return CWizPrenMelta::RunCommand(command);
         }},
        {u"CTrInterniQXRInfra",
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             // Index 0 is the first parameter. It is read when the command runs, not at
             // registration, so each run takes its own argument.
             CTrInterniQXRInfra command(QelCommandLineParam(0));
             return command.Execute();
         }},
        {u"CTrImportDrazniUrad", QelRunOnStack<CTrImportDrazniUrad>()},
    };
    // The array is local to this function, and so is the one below; both are handed over before
    // they go out of scope.
    QelRegisterCommandRunners(runners);
    using K = CQelRoutedCommand::EKind;
    // The kind limits where a command may come from: the infrastructure take-over is meant for the
    // command line, the MELTA exchange for its dialog. For example, id 1420 is kCmdExportMelta,
    // leads to the name CTrWizPrenMelta and so to the lambda that opens the wizard.
    const CQelRoutedCommand commands[] = {
        {kCmdImportDrazniUrad, K::Standard, u"Import drážního úřadu", u"CTrImportDrazniUrad"},
        {kCmdInterniQXRInfra, K::CommandLineOnly,
         u"Interní přenos železniční infrastruktury z ciziho do vlastního uzlu", u"CTrInterniQXRInfra"},
        {kCmdExportMelta, K::DialogOnly, u"Export požadavků na vlak pro systém MELTA", u"CTrWizPrenMelta"},
    };
    // Comes after the runners, so the names these rows refer to are already registered.
    QelRegisterRoutedCommands(commands);
}

// The TPKV and PKLT editions keep no railway.
bool ShownWithRailway(const SQelTreeBranchKey& node)
{
    // Both tests must fail for the item to show: in a TPKV edition the first operand is already
    // false and the second is not evaluated. The edition pointer is dereferenced without a test,
    // so the key must carry one.
    return !node.edition->IsTpkvEdition() && !node.edition->IsPkltEdition();
}

// Stands below ShownWithRailway so that the pasted rows can name that function; moved above it,
// they could not.
constexpr SQelTreeSectionItem kTreeItems[] = {
#include "registers/railway/view/RailwayTreeItems.inc"
};

// The main window's entries of the register: its infrastructure searched, the exchange with the train system.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceToolsEnd, 60, kCmdExportMelta, u"Přenos požadavků na krizové vlaky a jízdních řádů mezi QEL a IS MELTA"},
    {.place = kPlaceSearch,
     .order = 70,
     .text = u"Ž&eleznice",
     .popup = kPlaceSearchRailway,
     .variants = kMenuVariantFull},
    {kPlaceSearchRailway, 10, kQryInfraDopravny, u"Dopravny"},
    {kPlaceSearchRailway, 20, kQryInfraUseky, u"Traťové úseky"},
    {kPlaceSearchRailway, 30, kQryInfraTunely, u"Železniční tunely"},
    {kPlaceSearchRailway, 40, kQryInfraMosty, u"Železniční mosty"},
    {kPlaceSearchRailway, 50, kQryInfraTrate, u"Tratě"},
    {kPlaceSearchRailway, 60, kQryInfraVlecky, u"Vlečky"},
};

} // namespace

// Safe to repeat: the guard comes first, so a second call adds no second set of menu entries, rows
// or classes. Shared data and other registers follow, then this module's own tables, and the
// classes last.
void QelRegisterRailwayRegister()
{
    // The key identifies this register among all registrants, so it must not be reused by another
    // one.
    const CZyrRegistrant registrant(QStringLiteral("registers/railway"));
    if (registrant.IsRepeated())
        return;
    // The six search entries sit in kPlaceSearchRailway, the place opened by the popup entry,
    // whose order is 70 in the search menu. Their own orders run from 10 to 60 in tens, which
    // leaves room to insert an entry between two others.
    ZyrRegisterMenuEntries(kMenuEntries);
    // The shared captions its wizards name.
    QelRegisterEntityCaptions();
    // From here to the sites register, the neighbouring registers and the map and query modules
    // are brought in, so a program that calls only this function gets them too. The calls are
    // alphabetical, with the railway's own tables among them.
    QelRegisterCodeListsRegister();
    QelRegisterCodeListsTables();
    QelRegisterContractsRegister();
    QelRegisterMapEngineView();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterQueryModule();
    QelRegisterRailwayTables();
    QelRegisterSitesRegister();
    ZyrAddStringTable(kCaptions);
    // Template rows and report rows travel together; the ids of both come from one range of
    // numbers.
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterTreeSectionItems(kTreeItems);
    RegisterCommandRunners();
    // The macros take the class itself, so a new recordset or view needs its header included above
    // as well as its line here.
    ZYR_REGISTER_RECORDSET_CLASS(CRsInfraTrate);
    ZYR_REGISTER_RECORDSET_CLASS(CRsInfraVlecky);
    ZYR_REGISTER_RECORDSET_CLASS(CRsInfraUseky);
    ZYR_REGISTER_RECORDSET_CLASS(CRsInfraKoleje);
    ZYR_REGISTER_RECORDSET_CLASS(CRsInfraRampy);
    ZYR_REGISTER_RECORDSET_CLASS(CRsInfraMosty);
    ZYR_REGISTER_RECORDSET_CLASS(CRsInfraTunely);
    ZYR_REGISTER_VIEW_CLASS(CInfraVleckyObrListCtrl);
    ZYR_REGISTER_RECORDSET_CLASS(CRsVlaky);
    ZYR_REGISTER_VIEW_CLASS(CVlakyList);
    ZYR_REGISTER_VIEW_CLASS(CVlakyForm);
    // A form and its Add variant are separate classes with separate template ids, 1476 and 1477
    // for this pair, so each needs a line of its own.
    ZYR_REGISTER_VIEW_CLASS(CVlakyFormAdd);
    ZYR_REGISTER_RECORDSET_CLASS(CRsVlakySpec);
    ZYR_REGISTER_VIEW_CLASS(CVlakySpecVozyForm);
    ZYR_REGISTER_VIEW_CLASS(CVlakySpecVozyFormAdd);
    ZYR_REGISTER_RECORDSET_CLASS(CRsVlakyVozidla);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozidlaList);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozidlaForm);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozidlaFormAdd);
    ZYR_REGISTER_RECORDSET_CLASS(CRsVlakyVozy);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozyList);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozyForm);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozyFormAdd);
    ZYR_REGISTER_RECORDSET_CLASS(CRsVlakyVozyOrg);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozyOrgList);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozyOrgForm);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozyOrgFormAdd);
    ZYR_REGISTER_RECORDSET_CLASS(CRsVlakyVozyTypy);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozyTypyList);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozyTypyForm);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozyTypyFormAdd);
    // The infrastructure views follow in one block, while their recordsets were registered
    // together at the start; for trains and vehicles each recordset stands directly before its
    // views.
    ZYR_REGISTER_VIEW_CLASS(CInfraDopravnyForm);
    ZYR_REGISTER_VIEW_CLASS(CInfraDopravnyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CInfraDopravnyList);
    ZYR_REGISTER_VIEW_CLASS(CInfraDopravnyTrateList);
    ZYR_REGISTER_VIEW_CLASS(CInfraKolejeList);
    ZYR_REGISTER_VIEW_CLASS(CInfraMostyForm);
    ZYR_REGISTER_VIEW_CLASS(CInfraMostyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CInfraMostyList);
    ZYR_REGISTER_VIEW_CLASS(CInfraMostyOperyList);
    ZYR_REGISTER_VIEW_CLASS(CInfraMostyPilireList);
    ZYR_REGISTER_VIEW_CLASS(CInfraMostyPoleList);
    ZYR_REGISTER_VIEW_CLASS(CInfraRampyList);
    ZYR_REGISTER_VIEW_CLASS(CInfraTrateForm);
    ZYR_REGISTER_VIEW_CLASS(CInfraTrateFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CInfraTrateList);
    ZYR_REGISTER_VIEW_CLASS(CInfraTunelyForm);
    ZYR_REGISTER_VIEW_CLASS(CInfraTunelyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CInfraTunelyList);
    ZYR_REGISTER_VIEW_CLASS(CInfraUsekyForm);
    ZYR_REGISTER_VIEW_CLASS(CInfraUsekyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CInfraUsekyList);
    ZYR_REGISTER_VIEW_CLASS(CInfraUsekyListCtrl);
    ZYR_REGISTER_VIEW_CLASS(CInfraVleckyForm);
    ZYR_REGISTER_VIEW_CLASS(CInfraVleckyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CInfraVleckyList);
    ZYR_REGISTER_VIEW_CLASS(CInfraVleckyObrList);
    ZYR_REGISTER_VIEW_CLASS(CInfraVleckySoubListCtrl);
    // The search pages have their own function, so a new page does not belong in the list above.
    QelRegisterRailwaySearchPages();
}
