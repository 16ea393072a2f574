#include "measures/view/MeasuresModule.h"

#include "app/core/ZyrClassRegistry.h"
#include "app/entity/QelTemplateRow.h"
#include "framework/ui/ZyrAccelTable.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrUiStrings.h"
#include "measures/MeasuresTables.h"
#include "measures/plans/view/AnVystBilList.h"
#include "measures/plans/view/AnVystHranyList.h"
#include "measures/plans/view/AnVystPrjList.h"
#include "measures/plans/view/AnVystVazbyList.h"
#include "measures/plans/view/AnVystZdrojeList.h"
#include "measures/plans/view/OpaKpReadForm.h"
#include "measures/tree/view/TreePrjCommandIds.h"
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

void QelRegisterMeasuresModule()
{
    ZyrAddStringTable(kCaptions);
    QelRegisterMeasuresTables();
    QelRegisterTemplateRows(kTemplates, kReports);
    ZyrRegisterAccelTable(kMenuTreePrj, TreePrjKeys());
    ZyrRegisterViewClassOf<COpaKpForm>("COpaKpForm");
    ZyrRegisterViewClassOf<COpaKpKlForm>("COpaKpKlForm");
    ZyrRegisterViewClassOf<COpaKpKoForm>("COpaKpKoForm");
    ZyrRegisterViewClassOf<COpaKpSlozkaForm>("COpaKpSlozkaForm");
    ZyrRegisterViewClassOf<COpaKpSlozkaKlForm>("COpaKpSlozkaKlForm");
    ZyrRegisterViewClassOf<COpaKpReadForm>("COpaKpReadForm");
    ZyrRegisterViewClassOf<CAnVystPrjList>("CAnVystPrjList");
    ZyrRegisterViewClassOf<CAnVystPrjNoHlvList>("CAnVystPrjNoHlvList");
    ZyrRegisterViewClassOf<CAnVystHranyList>("CAnVystHranyList");
    ZyrRegisterViewClassOf<CAnVystVazbyList>("CAnVystVazbyList");
    ZyrRegisterViewClassOf<CAnVystZdrojeProstrList>("CAnVystZdrojeProstrList");
    ZyrRegisterViewClassOf<CAnVystZdrojeSilyList>("CAnVystZdrojeSilyList");
    ZyrRegisterViewClassOf<CAnVystBilProstrList>("CAnVystBilProstrList");
    ZyrRegisterViewClassOf<CAnVystBilSilyList>("CAnVystBilSilyList");
}
