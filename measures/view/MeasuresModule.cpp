#include "measures/view/MeasuresModule.h"

#include "framework/ui/ZyrAccelTable.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "measures/MeasuresTables.h"
#include "measures/RsAnVystHrany.h"
#include "measures/RsAnVystPrj.h"
#include "measures/forms/view/HlasSitCtrlList.h"
#include "measures/forms/view/MimUdalForm.h"
#include "measures/forms/view/OpaKpUkolForm.h"
#include "measures/forms/view/PozProstrList.h"
#include "measures/forms/view/PozSilyList.h"
#include "measures/forms/view/UdalForm.h"
#include "measures/forms/view/UdalObrListCtrl.h"
#include "measures/forms/view/UdalZakrListCtrl.h"
#include "measures/forms/view/UdalostiList.h"
#include "measures/plans/view/AnVystBilList.h"
#include "measures/plans/view/AnVystHranyList.h"
#include "measures/plans/view/AnVystPrjList.h"
#include "measures/plans/view/AnVystVazbyList.h"
#include "measures/plans/view/AnVystZdrojeList.h"
#include "measures/plans/view/OpaKpReadForm.h"
#include "measures/tree/view/OpaKpTree.h"
#include "measures/tree/view/OpaUdalSimTree.h"
#include "measures/tree/view/OpaUdalSkuTree.h"
#include "measures/tree/view/TreePrjCommandIds.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "measures/view/OpaKpForm.h"
#include "measures/view/OpaKpKlForm.h"
#include "measures/view/OpaKpSlozkaForm.h"
#include "measures/view/OpaKpSlozkaKlForm.h"
#include "measures/view/OpaProForm.h"
#include "measures/view/OpaProList.h"
#include "measures/view/OpatreniList.h"
#include "product/core/QelCaptionIds.h"
#include "product/core/QelTreeItemIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/RtQel.h"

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

// The keys of the project tree frame.
CZyrAccelTable TreePrjKeys()
{
    return {
        {Qt::CTRL | Qt::Key_N, kCmdNewProcedure},  {Qt::ALT | Qt::Key_Insert, kCmdNewTask},
        {Qt::CTRL | Qt::Key_A, kCmdComputePlans},  {Qt::ALT | Qt::Key_Delete, kCmdDelete},
        {QKeyCombination(Qt::Key_F5), kCmdReload}, {Qt::CTRL | Qt::Key_C, kCmdStoreRecord},
        {Qt::CTRL | Qt::Key_V, kCmdAddFromStored}, {Qt::CTRL | Qt::Key_L, kCmdLinkFromStored},
        {Qt::CTRL | Qt::Key_P, kCmdReport},        {Qt::CTRL | Qt::Key_S, kCmdSave},
        {Qt::CTRL | Qt::Key_Z, kCmdRefresh},       {QKeyCombination(Qt::Key_Return), kCmdOk},
        {QKeyCombination(Qt::Key_Enter), kCmdOk},  {QKeyCombination(Qt::Key_Escape), kCmdCancel},
    };
}

} // namespace

namespace {

// The plan reports compute their times as the plan lists do: the report recordset of a list that
// computes them computes them too.
template <typename Rs> void AdjustTimeTexts(CZyrRecordset& report, const CZyrRecordset& list)
{
    auto* reportPlan = dynamic_cast<Rs*>(&report);
    const auto* listPlan = dynamic_cast<const Rs*>(&list);
    if (reportPlan && listPlan && listPlan->HasTimeTexts())
        reportPlan->EnableTimeTexts();
}

void RegisterPlanReportAdjustments()
{
    for (int titleId : {kTitleOpaSlozkyRes, kTitleOpaSlozkyZpr})
        CRtQel::RegisterAdjustment(titleId, AdjustTimeTexts<CRsAnVystPrj>);
    for (int titleId : {kTitleOpaUkolyRes, kTitleOpaUkolyZpr})
        CRtQel::RegisterAdjustment(titleId, AdjustTimeTexts<CRsAnVystHrany>);
}

} // namespace

void QelRegisterMeasuresModule()
{
    const CZyrRegistrant registrant(QStringLiteral("measures"));
    if (registrant.IsRepeated())
        return;
    ZyrAddStringTable(kCaptions);
    QelRegisterMeasuresTables();
    QelRegisterTemplateRows(kTemplates, kReports);
    RegisterPlanReportAdjustments();
    ZyrRegisterAccelTable(kMenuTreePrj, TreePrjKeys());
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
    ZyrRegisterViewClassOf<COpaProForm>("COpaProForm");
    ZyrRegisterViewClassOf<COpaProFormAdd>("COpaProFormAdd");
    ZyrRegisterViewClassOf<COpaProList>("COpaProList");
    ZyrRegisterViewClassOf<COpatreniList>("COpatreniList");
    ZyrRegisterViewClassOf<COpatreniZachrList>("COpatreniZachrList");
    ZyrRegisterViewClassOf<COpatreniPrevList>("COpatreniPrevList");
    ZyrRegisterViewClassOf<COpatreniLikvList>("COpatreniLikvList");
    ZyrRegisterViewClassOf<COpaKpUkolForm>("COpaKpUkolForm");
    ZyrRegisterViewClassOf<CPozProstrList>("CPozProstrList");
    ZyrRegisterViewClassOf<CPozSilyList>("CPozSilyList");
    ZyrRegisterViewClassOf<CSkuSilyList>("CSkuSilyList");
    ZyrRegisterViewClassOf<CUdalostiList>("CUdalostiList");
    ZyrRegisterViewClassOf<CMimUdalForm>("CMimUdalForm");
    ZyrRegisterViewClassOf<CUdalForm>("CUdalForm");
    ZyrRegisterViewClassOf<CUdalObrListCtrl>("CUdalObrListCtrl");
    ZyrRegisterViewClassOf<CUdalZakrListCtrl>("CUdalZakrListCtrl");
    ZyrRegisterViewClassOf<CHlasSitCtrlList>("CHlasSitCtrlList");
}
