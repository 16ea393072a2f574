#include "measures/view/MeasuresModule.h"

#include "app/core/ZyrClassRegistry.h"
#include "app/entity/QelTemplateRow.h"
#include "framework/ui/ZyrUiStrings.h"
#include "measures/MeasuresTables.h"
#include "measures/plans/view/AnVystBilList.h"
#include "measures/plans/view/AnVystHranyList.h"
#include "measures/plans/view/AnVystPrjList.h"
#include "measures/plans/view/AnVystVazbyList.h"
#include "measures/plans/view/AnVystZdrojeList.h"
#include "measures/plans/view/OpaKpReadForm.h"
#include "measures/tree/view/OpaKpTree.h"
#include "measures/tree/view/OpaUdalSimTree.h"
#include "measures/tree/view/OpaUdalSkuTree.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "measures/view/OpaKpForm.h"
#include "measures/view/OpaKpKlForm.h"
#include "measures/view/OpaKpSlozkaForm.h"
#include "measures/view/OpaKpSlozkaKlForm.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "measures/view/MeasuresTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "measures/view/MeasuresReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "measures/view/MeasuresCaptions.inc"
};

} // namespace

void QelRegisterMeasuresModule()
{
    ZyrAddStringTable(kCaptions);
    QelRegisterMeasuresTables();
    QelRegisterTemplateRows(kTemplates, kReports);
    ZyrRegisterViewClassOf<COpaKpForm>("COpaKpForm");
    ZyrRegisterViewClassOf<COpaKpKlForm>("COpaKpKlForm");
    ZyrRegisterViewClassOf<COpaKpKoForm>("COpaKpKoForm");
    ZyrRegisterViewClassOf<COpaKpSlozkaForm>("COpaKpSlozkaForm");
    ZyrRegisterViewClassOf<COpaKpSlozkaKlForm>("COpaKpSlozkaKlForm");
    ZyrRegisterViewClassOf<COpaKpReadForm>("COpaKpReadForm");
    ZyrRegisterViewClassOf<COpaKpTree>("COpaKpTree");
    ZyrRegisterViewClassOf<COpaUdalSimTree>("COpaUdalSimTree");
    ZyrRegisterViewClassOf<COpaUdalSkuTree>("COpaUdalSkuTree");
    ZyrRegisterViewClassOf<CAnVystPrjList>("CAnVystPrjList");
    ZyrRegisterViewClassOf<CAnVystPrjNoHlvList>("CAnVystPrjNoHlvList");
    ZyrRegisterViewClassOf<CAnVystHranyList>("CAnVystHranyList");
    ZyrRegisterViewClassOf<CAnVystVazbyList>("CAnVystVazbyList");
    ZyrRegisterViewClassOf<CAnVystZdrojeProstrList>("CAnVystZdrojeProstrList");
    ZyrRegisterViewClassOf<CAnVystZdrojeSilyList>("CAnVystZdrojeSilyList");
    ZyrRegisterViewClassOf<CAnVystBilProstrList>("CAnVystBilProstrList");
    ZyrRegisterViewClassOf<CAnVystBilSilyList>("CAnVystBilSilyList");
}
