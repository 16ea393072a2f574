#include "maps/view/MapsModule.h"

#include "app/core/QelMenuIds.h"
#include "app/core/QelTreeItemIds.h"
#include "app/core/ZyrClassRegistry.h"
#include "app/entity/QelTemplateRow.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/MapsTables.h"
#include "maps/engine/view/MapEngineCaptionIds.h"
#include "maps/engine/view/MapEngineModule.h"
#include "maps/view/MapAtribForm.h"
#include "maps/view/MapAtribPoziceForm.h"
#include "maps/view/MapObrForm.h"
#include "maps/view/MapObrList.h"
#include "maps/view/MapProfilList.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/QelZyrMapView.h"
#include "maps/view/ShpForm.h"
#include "maps/view/ShpKindList.h"
#include "maps/view/ShpList.h"
#include "maps/view/ShpSkupForm.h"
#include "maps/view/ShpSkupList.h"
#include "maps/view/WizQMapPodkl.h"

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
}
