/*
 * Lists the planned means and moves the selected ones into the receipt plan. AcceptRecord starts
 * with the reserve filter on, and ShowReserveMeansOnly later takes off or puts back that same
 * condition, reloads the list and swaps the two tool bars. MoveToReceiptPlan asks, runs the
 * transaction on the list and, if the user agrees, opens the receipt plans.
 */
#include "stock/plans/view/EvidPlanProstrList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameToolBar.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/services/view/ServicesCaptionIds.h"
#include "stock/operations/view/TrEvidPlanProstr.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockCommandIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

using namespace Qt::StringLiterals;

// varTyp is marked computed because it is no bound column.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "varTyp", .captionId = kCapTypMat, .width = 80, .computed = true},
    {.column = "GidZepo", .captionId = kCapGidZepo, .width = 140},
    {.column = "EvidPlanProstr.w_datins", .captionId = kCapDatVlozeni, .width = 120},
    {.column = "Skp1Zepo", .captionId = kCapSkp1Zepo, .width = 150},
    {.column = "Skp2Zepo", .captionId = kCapSkp2Zepo, .width = 70},
    {.column = "CenIndex", .captionId = kCapCenIndexSml, .align = kColumnRight, .width = 60},
    {.column = "SpecZepo", .captionId = kCapSpecZepo, .align = kColumnRight, .width = 80},
    {.column = "NazProstr", .captionId = kCapNazProstr, .width = 300},
    {.column = "IdeMJ", .captionId = kCapIdeMJ, .width = 30},
    {.column = "NazEvidInventSkup", .captionId = kCapEvidInventSkup, .width = 120},
    {.column = "Podpol", .captionId = kCapPodpolList, .width = 60},
    {.column = "Partie", .captionId = kCapPartieList, .width = 60},
    {.column = "Sarze", .captionId = kCapSarze, .width = 60},
    {.column = "IdeNd", .captionId = kCapIdeNd, .width = 100},
    {.column = "IdeNomen", .captionId = kCapNomenList, .width = 100},
    {.column = "IdeCzCpa", .captionId = kCapCzCpaList, .width = 100},
    {.column = "KodSkp", .captionId = kCapKodSkp, .width = 100},
    {.column = "Jkpov", .captionId = kCapJkpov, .width = 100},
    {.column = "IdeMJMan", .captionId = kCapMJMan, .width = 50},
    {.column = "IdeMJPom", .captionId = kCapMJPom, .width = 50},
    {.column = "KoefMJMan", .captionId = kCapKoefMJMan, .align = kColumnRight, .width = 63},
    {.column = "KoefMJPom", .captionId = kCapKoefMJPom, .align = kColumnRight, .width = 60},
    {.column = "IdeUcelUziti", .captionId = kCapIdeUcelUziti, .width = 100},
    {.column = "EvidPlanProstr.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "EvidPlanProstr.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

// The LIKE keeps groups whose name starts with the prefix: "01. PKW - u" passes, "02. PKW - u"
// does not. The text is kept in a constant member because adding, finding and removing the
// condition must all use exactly the same string.
CEvidPlanProstrList::CEvidPlanProstrList() : m_strReserveFilter(QStringLiteral("NazEvidInventSkup LIKE '01. PKW%'"))
{
    SetDetailTemplateId(kTplEvidPlanProstrForm);
    SetReportTemplateId(kRptEvidPlanProstrReport);
}

bool CEvidPlanProstrList::AcceptRecord(CRsEvidPlanProstr& means)
{
    means.Initialize();
    means.SetSort(QStringLiteral("nEvidPlanProstr DESC"));
    means.AddFilter(m_strReserveFilter);
    // The bar offering all means has to appear together with the filter added above, since the two
    // are later switched as a pair.
    ZyrShowFrameToolBar(GetParentFrame(), kToolBarShowAllMeans, true);
    return true;
}

void CEvidPlanProstrList::DefineColumns()
{
    CBaseList::DefineColumns();
    AddColumns(kColumns);
    // TypMat has no visible column of its own, so it is asked for separately.
    AddKeyColumn(QStringLiteral("TypMat"));
}

void CEvidPlanProstrList::ShowReserveMeansOnly(bool bOnly)
{
    // With no recordset there is nothing to filter, and the bars stay as they are.
    if (!m_pSet)
        return;
    // The check for the condition keeps a repeated call from adding it twice, so that a single
    // removal is enough to show all means.
    if (!bOnly)
        Record().RemoveFilter(m_strReserveFilter);
    else if (!Record().GetFilter().contains(m_strReserveFilter))
        Record().AddFilter(m_strReserveFilter);
    // The rows on screen still come from the old filter until the reload.
    ZyrSendCommand(this, kCmdReload);
    ZyrShowFrameToolBar(GetParentFrame(), kToolBarShowAllMeans, bOnly);
    ZyrShowFrameToolBar(GetParentFrame(), kToolBarShowReserveMeans, !bOnly);
}

void CEvidPlanProstrList::MoveToReceiptPlan()
{
    // The count is taken before the move because the second question still needs it after the
    // selection has been cleared.
    const QString n = QString::number(GetSelectedCount());
    if (!ZyrAskYes(u"Přejete si přenést vybrané prostředky ("_s + n + u") do plánu příjmů?"_s))
        return;
    CTrEvidPlanProstr move(this, &CZyrProgressStatus::Open);
    // A move that did not succeed leaves the selection in place, so the user can try again.
    if (!move.Execute())
        return;
    // With nothing selected the move command is disabled, so the same rows are not sent again by a
    // second click.
    clearSelection();
    setCurrentIndex(QModelIndex());
    if (!ZyrAskYes(u"Vybrané prostředky ("_s + n +
                   u") byly přeneseny do plánu příjmů.\n\nPřejete si zobrazit plán příjmů?"_s))
        return;
    // The current node is set before the list opens, so that the plans come up for the own node.
    if (CQelParam* param = QelGetParam())
        param->SetCurNode(param->GetOwnNode());
    OpenDocument(kTplEvidPlanPriList, nullptr);
}

bool CEvidPlanProstrList::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdMoveToReceiptPlan:
        MoveToReceiptPlan();
        return true;
    case kCmdShowAllMeans:
        ShowReserveMeansOnly(false);
        return true;
    case kCmdShowReserveMeans:
        ShowReserveMeansOnly(true);
        return true;
    default:
        return CEntityList::OnCommand(nId, argument);
    }
}

bool CEvidPlanProstrList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    switch (cmdUI.m_nID) {
    case kCmdMoveToReceiptPlan:
        // Moving needs the same right as deleting, and at least one selected row for the
        // transaction to work on.
        cmdUI.Enable(CanDelete() && GetSelectedCount() > 0);
        return true;
    case kCmdShowAllMeans:
    case kCmdShowReserveMeans:
        // Both commands stay enabled; the bar on show decides which one is offered.
        cmdUI.Enable(true);
        return true;
    default:
        return CEntityList::OnUpdateCommand(cmdUI);
    }
}
