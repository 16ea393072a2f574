/*
 * Fits the general project tree to measures: it supplies the tables, rights and transactions
 * behind the tree's editing and opens the plans and linked documents. The constructor copies node,
 * owner and root measure from the shared parameter object, and the view relies on these copies
 * from then on. OpenDocument writes them back just before another view opens, since that view
 * reads its context from the same place. Structure, order and relation changes run as transactions
 * in hooks, while commands not handled here go on to the base class.
 */
#include "measures/tree/view/BaseTreePrj.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "measures/TrInsMobZdroje.h"
#include "measures/analysis/TrAnCalc.h"
#include "measures/structure/TrDelPrjOdp.h"
#include "measures/structure/TrDelPrjZdr.h"
#include "measures/structure/TrEdgeOrd.h"
#include "measures/structure/TrRelaChangePair.h"
#include "measures/structure/TrRelaChangeSingle.h"
#include "measures/structure/TrStruOrd.h"
#include "measures/structure/TrTakePrjZdr.h"
#include "measures/tree/view/TreePrjCommandIds.h"
#include "measures/view/MeasuresCommandIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/OwnerScope.h"

namespace {

// Must name the column behind the member that GetStructureParentMember returns, as both describe
// the same parent link.
const QString kParentColumn = QStringLiteral("nAnPrjVys");

// A relation change that failed has told the user; the marked pairs stop.
void RunRelation(CZyrTransaction&& change)
{
    // The relation hooks return nothing, so an exception is their one way to keep the caller from
    // going on to the next pair.
    if (!change.Execute())
        change.ThrowFailure();
}

// Lists the same commands that OnCommand runs itself. A new tool command belongs in both places,
// or its enabling falls to the base class.
bool IsToolCommand(int id)
{
    return id == kCmdDeleteResponsibilities || id == kCmdDeleteResourceRequests ||
           id == CBaseTreePrj::kCmdTakeForeignResources || id == kCmdCreateMobileResources;
}

} // namespace

CBaseTreePrj::CBaseTreePrj()
{
    // Copied now because OnInitialUpdate resets the shared object.
    const CQelParam::CContext context = QelGetContext();
    m_nNode = context.CurNode;
    m_nZpr = context.CurZpr;
    m_nRes = context.CurRes;
    // The right follows from the owner. It is kept in members as well, because PrepareTree has to
    // set it on the tree's recordset too.
    const COwnerScope scope(m_nZpr, m_nRes);
    m_nRightCode = scope.m_nRightCode;
    m_nRightRecord = scope.m_nRightRecord;
    SetRight(m_nRightCode, m_nRightRecord);
    SetRootKey(context.CurAnPrj);
}

bool CBaseTreePrj::IsOwnNodeView()
{
    CQelParam* param = QelGetParam();
    // No parameter object or an unset node counts as foreign, so editing stays off in doubt.
    return param && m_nNode > 0 && param->GetOwnNode() == m_nNode;
}

bool CBaseTreePrj::IsOwnNodeItem()
{
    // Stricter than the node test alone: the user must also be allowed to write. Adding projects
    // and edges depends on this one.
    return IsOwnNodeView() && !IsReadOnlyForUser();
}

void CBaseTreePrj::OnInitialUpdate()
{
    // Views opened later start from a clean context; OpenDocument sets what each needs.
    if (CQelParam* param = QelGetParam())
        param->Reset();
    // The tree has to be filled before its top-level items are counted. The command for a new item
    // is posted rather than called, so it runs after this method has returned.
    CZyrTreePrjView::OnInitialUpdate();
    // A new measure starts with the edit of its name, once the tree is shown.
    if (AllowAddToEmpty() && topLevelItemCount() == 0 && CanAddNew())
        ZyrPostCommand(this, kCmdNew);
}

bool CBaseTreePrj::PrepareTree(CZyrRecordset* pSet)
{
    // The right is set only on a recordset that the base class has managed to prepare.
    if (!CZyrTreePrjView::PrepareTree(pSet))
        return false;
    pSet->SetRight(m_nRightCode, m_nRightRecord);
    return true;
}

bool CBaseTreePrj::CanAddProject()
{
    return CZyrTreePrjView::CanAddProject() && IsOwnNodeItem();
}

bool CBaseTreePrj::CanAddEdge()
{
    return CZyrTreePrjView::CanAddEdge() && IsOwnNodeItem();
}

bool CBaseTreePrj::SetLinkedProjectContext()
{
    const CTreeCursor current = GetCurrentCursor();
    if (!current)
        return false;
    // A recordset of its own on the same database leaves the tree's recordset on its row.
    CRsAnPrjStru link(GetTreeRecordset()->GetDatabase());
    link.SetChildProjectClass(ZyrRecordsetClassOf<CRsAnPrj>());
    link.Initialize();
    // Marked as used before RemoveUnusedLookups, since the columns fetched below all come from
    // this lookup.
    link.GetChildLookup()->SetUsed();
    link.RemoveUnusedLookups();
    // Read back by position below: 1 is nAnPrj, 2 nZpr, 3 nRes and 4 nUzlu. A change of order here
    // needs the same change there.
    link.SetMultiFetch(5, QStringLiteral("AnPrj.nAnPrj,AnPrj.nZpr,AnPrj.nRes,AnPrj.nUzlu"));
    link.SetKeyFilter(current.GetData());
    try {
        // A row that has vanished ends quietly, while a database error is shown. In both cases the
        // context stays untouched, because it is written only after a successful read.
        if (!link.Open() || link.IsEOF())
            return false;
    } catch (const CDBException& e) {
        ZyrShowDbFailure(QStringLiteral("Připojené opatření se nepodařilo načíst"), e);
        return false;
    }
    // Used without a check, as OpenDocument calls this only after finding the parameter object.
    CQelParam* param = QelGetParam();
    param->SetCurAnPrj(CZyrRecordset::TextToLong(link.GetFieldText(1, true)));
    param->SetCurZpr(CZyrRecordset::TextToLong(link.GetFieldText(2, true)));
    param->SetCurRes(CZyrRecordset::TextToLong(link.GetFieldText(3, true)));
    param->SetCurNode(CZyrRecordset::TextToLong(link.GetFieldText(4, true)));
    link.Close();
    return true;
}

void CBaseTreePrj::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    CQelParam* param = QelGetParam();
    if (!param)
        return;
    // This template shows the measure linked to the current item, so the context comes from that
    // item and nothing opens when it can't be read. Every other template gets the context of this
    // view.
    if (nTemplateId == kTplOpaKpTreeZpr) {
        if (!SetLinkedProjectContext())
            return;
    } else {
        param->SetCurNode(m_nNode);
        param->SetCurAnPrj(GetRootKey());
        param->SetCurZpr(m_nZpr);
        param->SetCurRes(m_nRes);
    }
    // Comes last, because the context must be in place when the new view is created.
    CZyrTreePrjView::OpenDocument(nTemplateId, pParam);
}

int CBaseTreePrj::PlanTemplate(int nCommand)
{
    switch (nCommand) {
    case kCmdShowProcedurePlan:
        return kTplAnVystPrjListPrj;
    case kCmdShowTaskPlan:
        return kTplAnVystHranyListPrj;
    case kCmdShowForcePlan:
        return kTplAnVystZdrojeSilyListPrj;
    case kCmdShowMeansPlan:
        return kTplAnVystZdrojeProstrListPrj;
    case kCmdShowForceBalance:
        return kTplAnVystBilSilyListPrj;
    case kCmdShowMeansBalance:
        return kTplAnVystBilProstrListPrj;
    default:
        // Zero stands for a command without a plan, and ShowPlan then opens nothing.
        return 0;
    }
}

void CBaseTreePrj::OpenPlan(int nTemplateId)
{
    CZyrParamCreate request;
    request.m_pCallerFrame = GetParentFrame();
    request.m_pCallerView = this;
    // The request lives on the stack, so it is valid only during this call.
    OpenDocument(nTemplateId, &request);
}

void CBaseTreePrj::ShowPlan(int nCommand)
{
    if (const int id = PlanTemplate(nCommand); id > 0)
        OpenPlan(id);
}

void CBaseTreePrj::ShowLinkOverview()
{
    OpenPlan(kTplAnVystVazbyList);
}

void CBaseTreePrj::ComputePlans()
{
    CTrAnCalc calculation(GetRootKey(), nullptr);
    // Reloaded only after success; a calculation that fails leaves the tree as it is shown.
    if (calculation.Execute())
        Reload();
}

void CBaseTreePrj::CheckLinks()
{
    CTrAnCheck check(GetRootKey(), nullptr);
    check.Execute();
}

// This hook and the three after it differ just in the transaction they build. The temporary lives
// until RunRelation returns or throws.
void CBaseTreePrj::RunRelaEnd(int pairKind, bool parentsDiffer, long project, long first, long second)
{
    RunRelation(CTrRelaChangeEnd(pairKind, parentsDiffer, project, first, second));
}

void CBaseTreePrj::RunRelaBegin(int pairKind, bool parentsDiffer, long project, long first, long second)
{
    RunRelation(CTrRelaChangeBegin(pairKind, parentsDiffer, project, first, second));
}

void CBaseTreePrj::RunRelaSerial(int pairKind, bool parentsDiffer, long project, long first, long second)
{
    RunRelation(CTrRelaChangeSerial(pairKind, parentsDiffer, project, first, second));
}

void CBaseTreePrj::RunRelaSelectNo(int pairKind, bool parentsDiffer, long project, long first, long second)
{
    RunRelation(CTrRelaChangeSelectNo(pairKind, parentsDiffer, project, first, second));
}

void CBaseTreePrj::RemoveProjectLinks()
{
    // A failure has told the user; the tree stays as it is.
    CTrRelaChangeOneNo change(GetProjectKeyOfItem(GetCurrentCursor()));
    // The result is dropped, unlike in the pair hooks: with a single item there are no further
    // pairs to stop.
    change.Execute();
}

void CBaseTreePrj::UnlinkProject(long)
{
    // The view has set the structure recordset's key to the item's.
    auto* rows = dynamic_cast<CRsAnPrjStru*>(GetStructureSet());
    // The cast gives null both for a missing set and for one of another class, and the exception
    // keeps RemoveLink from running on either.
    if (!rows)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít strukturu projektů !"));
    rows->RemoveLink(GetRootKey());
}

// The item goes behind afterKey in its new parent: with afterPosition 1 it takes place 2. False
// tells the caller that the move didn't happen.
bool CBaseTreePrj::RunStructLevelChange(long oldParent, long key, long position, long newParent, long afterKey,
                                        long afterPosition, bool down)
{
    CTrStruOrdLeftRight move(GetStructureSet()->GetRuntimeClass(), oldParent, key, position, newParent, afterKey,
                             afterPosition, down);
    return move.Execute();
}

bool CBaseTreePrj::RunEdgeLevelChange(long oldParent, long key, long position, long newParent, long afterKey,
                                      long afterPosition, bool down)
{
    CTrEdgeOrdLeftRight move(GetEdgeSet()->GetRuntimeClass(), oldParent, key, position, newParent, afterKey,
                             afterPosition, down);
    return move.Execute();
}

bool CBaseTreePrj::RunStructSwap(long keyA, long positionA, long keyB, long positionB)
{
    // The transaction gets the class of the recordset, not the open set. It must be the
    // structure's class here and the edges' class in RunEdgeSwap, since a class of the other table
    // makes the swap fail.
    CTrStruOrdDownUp swap(GetStructureSet()->GetRuntimeClass(), keyA, positionA, keyB, positionB);
    return swap.Execute();
}

bool CBaseTreePrj::RunEdgeSwap(long keyA, long positionA, long keyB, long positionB)
{
    CTrEdgeOrdDownUp swap(GetEdgeSet()->GetRuntimeClass(), keyA, positionA, keyB, positionB);
    return swap.Execute();
}

QString CBaseTreePrj::GetStructureParentColumn()
{
    return kParentColumn;
}

long* CBaseTreePrj::GetStructureParentMember(CZyrRecordset* pSet)
{
    // The pointer leads into the recordset and is valid only as long as that lives. A null or a
    // set of another class gives null.
    auto* rows = dynamic_cast<CRsAnPrjStru*>(pSet);
    return rows ? &rows->m_nAnPrjVys : nullptr;
}

bool CBaseTreePrj::OnCommand(int nId, qintptr argument)
{
    // The tool commands return true whatever their transaction reports: the command counts as
    // handled and must not reach the base class as well.
    switch (nId) {
    case kCmdDeleteResponsibilities:
        CTrDelPrjOdp(GetRootKey(), this).Execute();
        return true;
    case kCmdDeleteResourceRequests:
        CTrDelPrjZdr(GetRootKey(), this).Execute();
        return true;
    case kCmdTakeForeignResources:
        CTrTakePrjZdr(GetRootKey(), static_cast<QObject*>(this)).Execute();
        return true;
    case kCmdCreateMobileResources:
        CTrInsMobZdroje(GetRootKey(), this).Execute();
        return true;
    default:
        return CZyrTreePrjView::OnCommand(nId, argument);
    }
}

bool CBaseTreePrj::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (IsToolCommand(cmdUI.m_nID)) {
        // These tools work on the whole measure by its root key, so the node decides and the
        // current item plays no part.
        cmdUI.Enable(IsOwnNodeView());
        return true;
    }
    return CZyrTreePrjView::OnUpdateCommand(cmdUI);
}
