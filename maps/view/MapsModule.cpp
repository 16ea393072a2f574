#include "maps/view/MapsModule.h"

#include "framework/ui/ZyrMenuRegistry.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/MapsTables.h"
#include "maps/RsMapPodklDat.h"
#include "maps/RsMapPodklSoub.h"
#include "maps/RsMapPodklZdroje.h"
#include "maps/RsMapZakrObj.h"
#include "maps/RsMapZakrVrstvy.h"
#include "maps/engine/objects/RsShp.h"
#include "maps/engine/view/MapEngineCaptionIds.h"
#include "maps/engine/view/MapEngineModule.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsCommandIds.h"
#include "maps/view/MapsTemplateIds.h"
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
#include "maps/view/wizards/TrWizMapShp.h"
#include "maps/view/wizards/TrWizMapZakr.h"
#include "maps/view/wizards/WizMapZakr.h"
#include "measures/view/MeasuresModule.h"
#include "plan/view/PlanModule.h"
#include "product/core/QelCommandIds.h"
#include "product/core/QelMenuIds.h"
#include "product/core/QelTemplateIds.h"
#include "product/core/QelTreeItemIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelTemplateRow.h"
#include "query/view/QueryModule.h"
#include "registers/codes/view/CodeListsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/railway/view/RailwayRegister.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/sites/view/SitesRegister.h"
#include "registers/warehouses/view/WarehousesRegister.h"
#include "risk/view/RiskModule.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "maps/view/MapsTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "maps/view/MapsReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "maps/view/MapsCaptions.inc"
};

void RegisterCommandRunners()
{
    const SQelCommandRunnerRow runners[] = {
        // "Zobrazit v mapě" of the registers, the drawings and the map window.
        {u"CTrWizMapZakr", [](const CQelRoutedCommand&, CZyrParamCreate* request) { return QelRunShowInMap(request); }},
        // The map parameters: the default map profile or the date of the last GPS reading, by the routed id.
        {u"CTrWizMapParam",
         [](const CQelRoutedCommand& command, CZyrParamCreate* request) {
             CTrWizMapParam run(command.id == kCmdSetGpsReadDate ? CTrWizMapParam::kGpsLastRead
                                                                 : CTrWizMapParam::kDefaultProfile,
                                QelRequestCaller(request));
             return run.Execute();
         }},
    };
    QelRegisterCommandRunners(runners);
}

// The menus and toolbars of the module's windows.
void RegisterMenus()
{
    using namespace ZyrMenuItems;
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

} // namespace

void QelRegisterMapsModule()
{
    const CZyrRegistrant registrant(QStringLiteral("maps"));
    if (registrant.IsRepeated())
        return;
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
    RegisterCommandRunners();
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterMapsSearchPages();
    ZyrRegisterRecordsetClassOf<CRsMapObr>("CRsMapObr");
    ZyrRegisterRecordsetClassOf<CRsMapAtrib>("CRsMapAtrib");
    ZyrRegisterViewClassOf<CMapAtribForm>("CMapAtribForm");
    ZyrRegisterViewClassOf<CMapAtribPoziceForm>("CMapAtribPoziceForm");
    ZyrRegisterViewClassOf<CMapObrForm>("CMapObrForm");
    ZyrRegisterViewClassOf<CMapObrList>("CMapObrList");
    ZyrRegisterRecordsetClassOf<CRsMapPodkl>("CRsMapPodkl");
    ZyrRegisterViewClassOf<CMapProfilList>("CMapProfilList");
    // Map objects: their recordsets and lists.
    ZyrRegisterRecordsetClassOf<CRsShpQel>("CRsShpQel");
    ZyrRegisterRecordsetClassOf<CRsShpBody>("CRsShpBody");
    ZyrRegisterRecordsetClassOf<CRsShpUseky>("CRsShpUseky");
    ZyrRegisterRecordsetClassOf<CRsShpPlochy>("CRsShpPlochy");
    ZyrRegisterViewClassOf<CShpBodyList>("CShpBodyList");
    ZyrRegisterViewClassOf<CShpUsekyList>("CShpUsekyList");
    ZyrRegisterViewClassOf<CShpPlochyList>("CShpPlochyList");
    ZyrRegisterViewClassOf<CShpList>("CShpList");
    // The application's map window.
    ZyrRegisterViewClassOf<CQelZyrMapView>("CQelZyrMapView");
    ZyrRegisterViewClassOf<CShpForm>("CShpForm");
    ZyrRegisterViewClassOf<CShpFormAdd>("CShpFormAdd");
    // Map-object groups.
    ZyrRegisterRecordsetClassOf<CRsShpSkup>("CRsShpSkup");
    ZyrRegisterViewClassOf<CShpSkupForm>("CShpSkupForm");
    ZyrRegisterViewClassOf<CShpSkupFormAdd>("CShpSkupFormAdd");
    ZyrRegisterViewClassOf<CShpSkupList>("CShpSkupList");
    // The drawings, their groups, layers and objects.
    ZyrRegisterRecordsetClassOf<CRsMapZakr>("CRsMapZakr");
    ZyrRegisterRecordsetClassOf<CRsMapZakrSkup>("CRsMapZakrSkup");
    ZyrRegisterRecordsetClassOf<CRsMapZakrVrstvy>("CRsMapZakrVrstvy");
    ZyrRegisterRecordsetClassOf<CRsMapZakrObj>("CRsMapZakrObj");
    ZyrRegisterViewClassOf<CMapZakrSkupForm>("CMapZakrSkupForm");
    ZyrRegisterViewClassOf<CMapZakrSkupFormAdd>("CMapZakrSkupFormAdd");
    ZyrRegisterViewClassOf<CMapZakrSkupList>("CMapZakrSkupList");
    ZyrRegisterViewClassOf<CMapZakrForm>("CMapZakrForm");
    ZyrRegisterViewClassOf<CMapZakrFormAdd>("CMapZakrFormAdd");
    ZyrRegisterViewClassOf<CMapZakrList>("CMapZakrList");
    ZyrRegisterViewClassOf<CMapZakrVrstvyListCtrl>("CMapZakrVrstvyListCtrl");
    ZyrRegisterViewClassOf<CMapZakrVrstvyList>("CMapZakrVrstvyList");
    ZyrRegisterViewClassOf<CMapZakrObjForm>("CMapZakrObjForm");
    ZyrRegisterViewClassOf<CMapZakrObjFormAdd>("CMapZakrObjFormAdd");
    ZyrRegisterViewClassOf<CMapZakrObjList>("CMapZakrObjList");
    // The map objects under which the show-in-map layers of drawings read their drawing objects.
    ZyrRegisterRecordsetClassOf<CRsShp>("CRsShp");
    // The figure wizard of the map window.
    QelSetMapFigureWizardFactory(QelMakeMapShpFigureWizard);
    // The profile's layers, the profile and background-layer forms, the background-layer list.
    ZyrRegisterRecordsetClassOf<CRsMapPodklSoub>("CRsMapPodklSoub");
    ZyrRegisterRecordsetClassOf<CRsMapPodklDat>("CRsMapPodklDat");
    ZyrRegisterRecordsetClassOf<CRsMapPodklZdroje>("CRsMapPodklZdroje");
    ZyrRegisterViewClassOf<CMapPodklSoubListCtrl>("CMapPodklSoubListCtrl");
    ZyrRegisterViewClassOf<CMapPodklDatListCtrl>("CMapPodklDatListCtrl");
    ZyrRegisterViewClassOf<CMapPodklZdrojeListCtrl>("CMapPodklZdrojeListCtrl");
    ZyrRegisterViewClassOf<CMapProfilForm>("CMapProfilForm");
    ZyrRegisterViewClassOf<CMapProfilFormAdd>("CMapProfilFormAdd");
    ZyrRegisterViewClassOf<CMapPodklForm>("CMapPodklForm");
    ZyrRegisterViewClassOf<CMapPodklFormAdd>("CMapPodklFormAdd");
    ZyrRegisterViewClassOf<CMapPodklList>("CMapPodklList");
    QelRegisterMapObjectSearchPages();
}
