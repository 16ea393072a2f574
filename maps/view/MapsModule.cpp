#include "maps/view/MapsModule.h"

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
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/drawings/MapZakrForm.h"
#include "maps/view/drawings/MapZakrList.h"
#include "maps/view/drawings/MapZakrObjForm.h"
#include "maps/view/drawings/MapZakrObjList.h"
#include "maps/view/drawings/MapZakrSkupForm.h"
#include "maps/view/drawings/MapZakrSkupList.h"
#include "maps/view/drawings/MapZakrVrstvyList.h"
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
#include "maps/view/styles/MapAtribForm.h"
#include "maps/view/styles/MapAtribPoziceForm.h"
#include "maps/view/styles/MapObrForm.h"
#include "maps/view/styles/MapObrList.h"
#include "maps/view/wizards/TrWizMapShp.h"
#include "maps/view/wizards/WizMapZakr.h"
#include "product/core/QelMenuIds.h"
#include "product/core/QelTreeItemIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelTemplateRow.h"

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

} // namespace

void QelRegisterMapsModule()
{
    const CZyrRegistrant registrant(QStringLiteral("maps"));
    if (registrant.IsRepeated())
        return;
    ZyrAddStringTable(kCaptions);
    QelRegisterMapsTables();
    QelRegisterMapEngineView();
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
}
