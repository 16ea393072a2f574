/*
 * Brings the maps module into the running application through one entry function, which registers
 * the modules it builds on and then its own tables, menus, frames, commands, captions, templates,
 * tree items, search pages and classes. Most of the data sits in constant row arrays, several of
 * them filled by included .inc files, and the entry function hands them to the registries. A
 * routed command travels from its menu id to a row that names a runner, and the runner's lambda
 * starts the wizard. A registrant created on entry makes a repeated call return before anything is
 * registered.
 */
#include "maps/view/MapsModule.h"

#include "codelists/view/CodeListsRegister.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/MapEngineCaptionIds.h"
#include "mapengine/view/MapEngineModule.h"
#include "maps/MapsTables.h"
#include "maps/RsMapPodklDat.h"
#include "maps/RsMapPodklSoub.h"
#include "maps/RsMapPodklZdroje.h"
#include "maps/RsMapZakrObj.h"
#include "maps/RsMapZakrVrstvy.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsCommandIds.h"
#include "maps/view/MapsFrames.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/MapsTreeItemIds.h"
#include "maps/view/drawings/MapZakrForm.h"
#include "maps/view/drawings/MapZakrList.h"
#include "maps/view/drawings/MapZakrObjForm.h"
#include "maps/view/drawings/MapZakrObjList.h"
#include "maps/view/drawings/MapZakrSkupForm.h"
#include "maps/view/drawings/MapZakrSkupList.h"
#include "maps/view/drawings/MapZakrVrstvyList.h"
#include "maps/view/mapwindow/QelZyrMapCommandIds.h"
#include "maps/view/mapwindow/QelZyrMapView.h"
#include "maps/view/objects/ShpForm.h"
#include "maps/view/objects/ShpKindList.h"
#include "maps/view/objects/ShpList.h"
#include "maps/view/objects/ShpSkupForm.h"
#include "maps/view/objects/ShpSkupList.h"
#include "maps/view/profiles/MapPodklDatListCtrl.h"
#include "maps/view/profiles/MapPodklList.h"
#include "maps/view/profiles/MapPodklSoubListCtrl.h"
#include "maps/view/profiles/MapPodklZdrojeListCtrl.h"
#include "maps/view/profiles/MapProfilForm.h"
#include "maps/view/profiles/MapProfilList.h"
#include "maps/view/profiles/WizQMapPodkl.h"
#include "maps/view/search/WizQMapShp.h"
#include "maps/view/styles/MapAtribForm.h"
#include "maps/view/styles/MapAtribPoziceForm.h"
#include "maps/view/styles/MapObrForm.h"
#include "maps/view/styles/MapObrList.h"
#include "maps/view/wizards/TrWizMapParam.h"
#include "maps/view/wizards/TrWizMapZakr.h"
#include "maps/view/wizards/WizMapZakr.h"
#include "measures/view/MeasuresModule.h"
#include "plan/view/PlanModule.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/QelTreeSectionItems.h"
#include "query/view/QueryModule.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/railway/view/RailwayRegister.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/sites/view/SitesRegister.h"
#include "registers/warehouses/view/WarehousesRegister.h"
#include "risk/view/RiskModule.h"

namespace {

using R = EQelRegistration;

// The rows are pasted in by the preprocessor, so the .inc file must hold nothing but initialisers
// of this row type, each a constant expression. Any id a row uses must come from a header included
// above.
constexpr SQelTemplateRow kTemplates[] = {
#include "maps/view/MapsTemplates.inc"
};

// Reports have a row type of their own but are handed over in the same call as the templates.
constexpr SQelReportRow kReports[] = {
#include "maps/view/MapsReports.inc"
};

// These rows supply the texts for caption ids; an id shared by several files of the module is
// declared in MapsCaptionIds.h, so its number has to agree with the row here.
constexpr SZyrStringRow kCaptions[] = {
#include "maps/view/MapsCaptions.inc"
};

// Registers the runners first and then the commands that refer to them. The two tables are tied
// together only by the class name written as a string, which the compiler doesn't compare, so a
// renamed runner must be changed in both.
void RegisterCommandRunners()
{
    // The lambdas capture nothing: all they know comes from the routed command and the request.
    // The first one ignores the command, because a single command leads to it.
    const SQelCommandRunnerRow runners[] = {
        // "Zobrazit v mapě" of the registers, the drawings and the map window.
        {u"CTrWizMapZakr", [](const CQelRoutedCommand&, CZyrParamCreate* request) { return QelRunShowInMap(request); }},
        // The map parameters: the default map profile or the date of the last GPS reading, by the routed id.
        {u"CTrWizMapParam",
         [](const CQelRoutedCommand& command, CZyrParamCreate* request) {
             // Two commands share this runner and only the id tells them apart: 1431 gives
             // kGpsLastRead, while 1432, like any other id, gives kDefaultProfile. A third command
             // routed here would therefore open the default profile page until this condition is
             // extended.
             CTrWizMapParam run(command.id == kCmdSetGpsReadDate ? CTrWizMapParam::kGpsLastRead
                                                                 : CTrWizMapParam::kDefaultProfile,
                                QelRequestCaller(request));
             // The wizard is a local object that lives just for this call; its result becomes the
             // result of the command.
             return run.Execute();
         }},
    };
    QelRegisterCommandRunners(runners);
    using K = CQelRoutedCommand::EKind;
    // Each row joins an id, a kind, a descriptive text and the runner's name. Showing data in the
    // map is a Standard command, while both parameter settings are DialogOnly.
    const CQelRoutedCommand commands[] = {
        {kCmdShowDataInMap, K::Standard, u"Zobrazení dat v mapě", u"CTrWizMapZakr"},
        {kCmdSetGpsReadDate, K::DialogOnly, u"Nastavení datumu posledního přečtení GPS", u"CTrWizMapParam"},
        {kCmdSetDefaultMapProfile, K::DialogOnly, u"Nastavení implicitního mapového profilu", u"CTrWizMapParam"},
    };
    QelRegisterRoutedCommands(commands);
}

// The menus and toolbars of the module's windows.
void RegisterMenus()
{
    using namespace ZyrMenuItems;
    // Template ids stand beside command ids here because a template id is also the command that
    // opens it. Three entries, kCmdShowDataInMap and the two parameter settings, are the ones
    // routed in RegisterCommandRunners, so a changed id there must stay in step with this menu.
    ZyrRegisterMenu(
        kMenuDocument,
        {Popup(u"&Otevřít",
               {Cmd(kTplMapProfilList, u"&Mapové profily"), Cmd(kTplShpBodyList, u"&Body"),
                Cmd(kTplShpUsekyList, u"Ús&eky"), Cmd(kTplShpPlochyList, u"P&lochy"), Cmd(kTplMapZakrList, u"Zák&resy"),
                Cmd(kTplMapObrForm, u"Iko&ny"), Cmd(kCmdShowDataInMap, u"&Datové objekty"), Sep(),
                Cmd(kTplShpSkupFormList, u"Skupiny mapových &objektů"),
                Cmd(kTplMapZakrSkupFormList, u"Sk&upiny zákresů"), Sep(), Cmd(kTplZdrojeMobilList, u"M&obilní zdroje"),
                Cmd(kTplZdrojeSkupMobilList, u"&Skupiny zdrojů"), Cmd(kTplShpZdrojeList, u"&Pozice mobilních zdrojů"),
                Cmd(kTplZyrEventList, u"&Zprávy z komunikačního serveru"), Sep(), Cmd(kCmdExit, u"&Konec")}),
         Popup(u"&Možnosti",
               {Cmd(kCmdMapAutoRedraw, u"&Automaticky překreslovat pozice"), Sep(),
                Cmd(kCmdSetDefaultMapProfile, u"Nastavit implicitní mapový &profil"),
                Cmd(kCmdSetGpsReadDate, u"Nastavit &datum posledního přečtení GPS"), Sep(),
                Cmd(kCmdStatusBar, u"Zobrazit lištu se &stavem"), Cmd(kCmdMapSetScale, u"Nastavit &měřítko"),
                Cmd(kCmdMapHideDataObjects, u"S&krýt datové objekty")})});
}

// These rows are also included text, registered after the templates.
constexpr SQelTreeSectionItem kTreeItems[] = {
#include "maps/view/MapsTreeItems.inc"
};

// The search menu's popup of the maps.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {.place = kPlaceSearch, .order = 80, .text = u"&Mapy", .popup = kPlaceSearchMaps, .variants = kMenuVariantFull},
    {kPlaceSearchMaps, 10, kQryMapPodkl, u"&Mapové profily"},
    {kPlaceSearchMaps, 20, kQryMapShpBody, u"&Body"},
    {kPlaceSearchMaps, 30, kQryMapShpUseky, u"Ú&seky"},
    {kPlaceSearchMaps, 40, kQryMapShpPlochy, u"P&lochy"},
    {kPlaceSearchMaps, 50},
    {kPlaceSearchMaps, 60, kQryShpSkup, u"S&kupiny mapových objektů"},
    {kPlaceSearchMaps, 70, kQryMapZakrSkup, u"Sk&upiny zákresů"},
};

} // namespace

// A new recordset or view class of the module gets its own line in the groups below. The function
// returns nothing, so the caller learns of no result.
void QelRegisterMapsModule()
{
    // The registrant is a named local, so it exists until the function ends and spans the nested
    // registrations of the other modules.
    const CZyrRegistrant registrant(QStringLiteral("maps"));
    // On a repeated call the function leaves here, before the first menu entry, so no row or class
    // is handed over twice from this function.
    if (registrant.IsRepeated())
        return;
    // The first entry hangs the maps popup under kPlaceSearch at order 80, and the others name
    // that popup as their place. Their orders go up by ten, which leaves room to insert an entry
    // without renumbering; the row at 50 has neither command nor text and stands between the map
    // objects and the groups.
    ZyrRegisterMenuEntries(kMenuEntries);
    // From here to the query module the calls go to other modules, ahead of this module's own
    // tables. Of the resources only the tables are registered.
    QelRegisterMapEngineView();
    QelRegisterCodeListsRegister();
    QelRegisterOrganisationsRegister();
    QelRegisterSitesRegister();
    QelRegisterResourcesTables();
    QelRegisterWarehousesRegister();
    QelRegisterRailwayRegister();
    QelRegisterRiskModule();
    QelRegisterMeasuresModule();
    QelRegisterPlanModule();
    QelRegisterQueryModule();
    QelRegisterMapsTables();
    RegisterMenus();
    QelRegisterMapsFrames();
    RegisterCommandRunners();
    ZyrAddStringTable(kCaptions);
    // Templates and reports go in together, after the captions.
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterTreeSectionItems(kTreeItems);
    QelRegisterMapsSearchPages();
    ZYR_REGISTER_RECORDSET_CLASS(CRsMapObr);
    ZYR_REGISTER_RECORDSET_CLASS(CRsMapAtrib);
    ZYR_REGISTER_VIEW_CLASS(CMapAtribForm);
    ZYR_REGISTER_VIEW_CLASS(CMapAtribPoziceForm);
    ZYR_REGISTER_VIEW_CLASS(CMapObrForm);
    ZYR_REGISTER_VIEW_CLASS(CMapObrList);
    ZYR_REGISTER_RECORDSET_CLASS(CRsMapPodkl);
    // Only the profile list is registered here; the profile forms follow near the end, beside the
    // layer lists.
    ZYR_REGISTER_VIEW_CLASS(CMapProfilList);
    // Map objects: their recordsets and lists.
    ZYR_REGISTER_RECORDSET_CLASS(CRsShpQel);
    ZYR_REGISTER_RECORDSET_CLASS(CRsShpBody);
    ZYR_REGISTER_RECORDSET_CLASS(CRsShpUseky);
    ZYR_REGISTER_RECORDSET_CLASS(CRsShpPlochy);
    ZYR_REGISTER_VIEW_CLASS(CShpBodyList);
    ZYR_REGISTER_VIEW_CLASS(CShpUsekyList);
    ZYR_REGISTER_VIEW_CLASS(CShpPlochyList);
    ZYR_REGISTER_VIEW_CLASS(CShpList);
    // The application's map window.
    ZYR_REGISTER_VIEW_CLASS(CQelZyrMapView);
    ZYR_REGISTER_VIEW_CLASS(CShpForm);
    // The Add form is a class of its own, not a mode of the plain form, so it needs a separate
    // line; the same pairing recurs for groups, drawings, drawing objects, profiles and background
    // layers.
    ZYR_REGISTER_VIEW_CLASS(CShpFormAdd);
    // Map-object groups.
    ZYR_REGISTER_RECORDSET_CLASS(CRsShpSkup);
    ZYR_REGISTER_VIEW_CLASS(CShpSkupForm);
    ZYR_REGISTER_VIEW_CLASS(CShpSkupFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CShpSkupList);
    // The drawings, their groups, layers and objects.
    ZYR_REGISTER_RECORDSET_CLASS(CRsMapZakr);
    ZYR_REGISTER_RECORDSET_CLASS(CRsMapZakrSkup);
    ZYR_REGISTER_RECORDSET_CLASS(CRsMapZakrVrstvy);
    ZYR_REGISTER_RECORDSET_CLASS(CRsMapZakrObj);
    ZYR_REGISTER_VIEW_CLASS(CMapZakrSkupForm);
    ZYR_REGISTER_VIEW_CLASS(CMapZakrSkupFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CMapZakrSkupList);
    ZYR_REGISTER_VIEW_CLASS(CMapZakrForm);
    ZYR_REGISTER_VIEW_CLASS(CMapZakrFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CMapZakrList);
    // Drawing layers register both a list control and a list view, whereas the three kinds of
    // profile layers below register list controls alone.
    ZYR_REGISTER_VIEW_CLASS(CMapZakrVrstvyListCtrl);
    ZYR_REGISTER_VIEW_CLASS(CMapZakrVrstvyList);
    ZYR_REGISTER_VIEW_CLASS(CMapZakrObjForm);
    ZYR_REGISTER_VIEW_CLASS(CMapZakrObjFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CMapZakrObjList);
    // The map objects under which the show-in-map layers of drawings read their drawing objects.
    ZYR_REGISTER_RECORDSET_CLASS(CRsShp);
    // The profile's layers, the profile and background-layer forms, the background-layer list.
    ZYR_REGISTER_RECORDSET_CLASS(CRsMapPodklSoub);
    ZYR_REGISTER_RECORDSET_CLASS(CRsMapPodklDat);
    ZYR_REGISTER_RECORDSET_CLASS(CRsMapPodklZdroje);
    ZYR_REGISTER_VIEW_CLASS(CMapPodklSoubListCtrl);
    ZYR_REGISTER_VIEW_CLASS(CMapPodklDatListCtrl);
    ZYR_REGISTER_VIEW_CLASS(CMapPodklZdrojeListCtrl);
    ZYR_REGISTER_VIEW_CLASS(CMapProfilForm);
    ZYR_REGISTER_VIEW_CLASS(CMapProfilFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CMapPodklForm);
    ZYR_REGISTER_VIEW_CLASS(CMapPodklFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CMapPodklList);
    // The map-object search pages come last, after all the classes above, unlike the module's
    // other search pages, which are registered before them.
    QelRegisterMapObjectSearchPages();
}
