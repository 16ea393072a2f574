#include "measures/view/MeasuresModule.h"

#include "app/core/ZyrClassRegistry.h"
#include "app/entity/QelTemplateRow.h"
#include "framework/ui/ZyrUiStrings.h"
#include "measures/MeasuresTables.h"
#include "measures/forms/view/HlasSitCtrlList.h"
#include "measures/forms/view/MimUdalForm.h"
#include "measures/forms/view/UdalForm.h"
#include "measures/forms/view/UdalObrListCtrl.h"
#include "measures/forms/view/UdalZakrListCtrl.h"
#include "measures/forms/view/UdalostiList.h"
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
    ZyrRegisterViewClassOf<CUdalostiList>("CUdalostiList");
    ZyrRegisterViewClassOf<CMimUdalForm>("CMimUdalForm");
    ZyrRegisterViewClassOf<CUdalForm>("CUdalForm");
    ZyrRegisterViewClassOf<CUdalObrListCtrl>("CUdalObrListCtrl");
    ZyrRegisterViewClassOf<CUdalZakrListCtrl>("CUdalZakrListCtrl");
    ZyrRegisterViewClassOf<CHlasSitCtrlList>("CHlasSitCtrlList");
}
