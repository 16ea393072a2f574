/*
 * Handles the commands of the project tree and the actions on its current and marked items.
 * OnCommand and OnUpdateCommand sort an id through the same helper functions, so a command is
 * enabled and run by the same grouping, and ids they do not know go to the base tree. Relation
 * changes work on neighbouring pairs of marked items and end in a reload, while record commands
 * move the highlight through FindInGroup. Forms open on the key from GetFormKeyOfNode, and
 * FindFormMoveTarget compares that same key when a form asks to move on.
 */
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "measures/tree/view/TreePrjCommandIds.h"
#include "measures/tree/view/ZyrTreePrjView.h"
#include "measures/tree/view/ZyrTreePrjViewPrivate.h"

namespace {

using ZyrTreePrjPrivate::IsEdgeKind;

} // namespace

// ---- The current item.

void CZyrTreePrjView::RefreshCurrentNode()
{
    const CTreeCursor current = GetCurrentCursor();
    const int kind = current.GetImage();
    // The bit makes GetRecordset answer with the set that belongs to the current item; without it
    // the root recordset would be used for an edge or a sub-project.
    if (kind == kEdgeKind)
        Set(kEdgeRows, true);
    else if (IsProjectKind(kind))
        Set(kStructureRows, true);
    CZyrTreeView::RefreshCurrentNode();
    if (kind == kEdgeKind && current) {
        // Deleting a child takes it out of its parent and shifts the later indexes, so the loop
        // runs from the end. The requirements are then read anew.
        for (int i = current.GetItem()->childCount() - 1; i >= 0; --i)
            delete current.GetItem()->child(i);
        LoadNeeds(current.GetData(), current, true);
        LoadNeeds(current.GetData(), current, false);
    }
    m_nModes = kNone;
}

int CZyrTreePrjView::GetTemplateOfKind(int kind) const
{
    switch (kind) {
    case kRootKind:
        return m_nRootTemplate;
    case kProjectKind:
        return m_nProjectTemplate;
    case kLinkedProjectKind:
        return m_nLinkedTemplate;
    case kEdgeKind:
        return m_nEdgeTemplate;
    default:
        // Requirements have no template, and 0 keeps HasSelectableCurrent from offering them for
        // opening.
        return 0;
    }
}

bool CZyrTreePrjView::HasSelectableCurrent()
{
    const CTreeCursor current = GetCurrentCursor();
    return current && GetTemplateOfKind(current.GetImage()) > 0 && !IsLocked();
}

void CZyrTreePrjView::OpenCurrentNode()
{
    if (!HasSelectableCurrent())
        return;
    const CTreeCursor current = GetCurrentCursor();
    const int kind = current.GetImage();
    CZyrParamCreate request;
    request.m_pCallerFrame = GetParentFrame();
    request.m_pCallerView = this;
    // Projects open on their project row, edges on theirs.
    CZyrRecordset* rows = kind == kEdgeKind ? m_pEdgeSet.get() : GetTreeRecordset();
    // The key comes from GetFormKeyOfNode, because a sub-project's item holds its structure row's
    // key, which would not fit the project rows filtered here.
    request.m_strFilter =
        rows->GetSourceName() + u'.' + rows->GetKeyColumn() + u'=' + QString::number(GetFormKeyOfNode(current));
    OpenDocument(GetTemplateOfKind(kind), &request);
}

// ---- Marked items.

void CZyrTreePrjView::ApplyRelationToMarked(int relation)
{
    const std::vector<QTreeWidgetItem*> marked = CollectMarked();
    try {
        CZyrWaitCursor wait;
        // Neighbours are paired, so marked items A, B and C give A-B and B-C. Writing i + 1 <
        // size() keeps the unsigned count from wrapping when nothing is marked.
        for (size_t i = 0; i + 1 < marked.size(); ++i) {
            const CTreeCursor a(marked[i], this);
            const CTreeCursor b(marked[i + 1], this);
            CTreeCursor common;
            // Climbing from a's parent and checking b's ancestors at each step finds the nearest
            // shared one. The search starts at the parents, so neither item can be its own common
            // project.
            for (CTreeCursor up = a.GetParent(); up && !common; up = up.GetParent()) {
                for (CTreeCursor other = b.GetParent(); other; other = other.GetParent()) {
                    if (other == up) {
                        common = up;
                        break;
                    }
                }
            }
            // With no shared ancestor, as when b is the root, a's root is taken. If a itself has
            // no parent, common stays empty and the project key is 0.
            if (!common && a.GetParent())
                common = a.GetRoot();
            // An edge followed by a project gives 2, a project followed by an edge 1, two edges 3
            // and two projects 0.
            const int pairKind = (IsEdgeKind(a.GetImage()) ? 2 : 0) + (IsEdgeKind(b.GetImage()) ? 1 : 0);
            const bool differ = !(a.GetParent() == b.GetParent());
            const long project = common ? GetItemKey(common) : 0;
            const long first = GetItemKey(a);
            const long second = GetItemKey(b);
            switch (relation) {
            case kSerial:
                RunRelaSerial(pairKind, differ, project, first, second);
                break;
            case kSameStart:
                RunRelaBegin(pairKind, differ, project, first, second);
                break;
            case kSameEnd:
                RunRelaEnd(pairKind, differ, project, first, second);
                break;
            // kRemoveLinks arrives here, as does any value without a case of its own.
            default:
                RunRelaSelectNo(pairKind, differ, project, first, second);
                break;
            }
        }
    } catch (const CDBException& e) {
        // An error ends the work at the failing pair: the later pairs, the unmarking and the
        // reload are skipped. A message appears only if there is text to show.
        if (const QString text = ZyrErrorToShow("CZyrTreePrjView::ApplyRelationToMarked", e); !text.isEmpty())
            ZyrWarn(text);
        return;
    }
    if (relation != kRemoveLinks)
        MarkAll(false);
    Reload();
}

// ---- Record navigation within the group.

long CZyrTreePrjView::GetFormKeyOfNode(const CTreeCursor& node)
{
    // Edges are identified by their own row, projects by the project key and not by the structure
    // row.
    return node.GetImage() == kEdgeKind ? node.GetData() : GetItemKey(node);
}

CTreeCursor CZyrTreePrjView::FindFormMoveTarget(int nCommand, long shownKey)
{
    // The form moves from the node it shows, which is current while the tree follows it; a node of
    // another form's kind is no target.
    const CTreeCursor shown = GetCurrentCursor();
    if (!shown || IsLocked() || GetFormKeyOfNode(shown) != shownKey)
        return {};
    const CTreeCursor target = FindInGroup(shown, nCommand);
    // FindInGroup treats own and linked projects as one group, yet their templates may differ.
    // Such a target is refused, without looking further along.
    return target && GetTemplateOfKind(target.GetImage()) == GetTemplateOfKind(shown.GetImage()) ? target
                                                                                                 : CTreeCursor();
}

// Walks visible items, so it can cross from one parent to another but does not enter collapsed
// branches. The start item is not considered; an empty result means there is nowhere to move.
CTreeCursor CZyrTreePrjView::FindInGroup(const CTreeCursor& current, int command)
{
    if (!current)
        return {};
    const bool forward = command == kCmdRecordNext || command == kCmdRecordLast;
    const bool toEnd = command == kCmdRecordFirst || command == kCmdRecordLast;
    CTreeCursor found;
    for (CTreeCursor item = forward ? current.GetNextVisible() : current.GetPrevVisible(); item;
         item = forward ? item.GetNextVisible() : item.GetPrevVisible()) {
        if (item.GetImage() == current.GetImage() || IsSameGroup(item.GetImage(), current.GetImage())) {
            // For first and last the walk goes on and the farthest match remains. With E1, P, E2,
            // E3 visible and E1 current, next gives E2 and last gives E3.
            found = item;
            if (!toEnd)
                break;
        }
    }
    return found;
}

void CZyrTreePrjView::MoveRecord(int command)
{
    if (const CTreeCursor target = FindInGroup(GetCurrentCursor(), command)) {
        Unhighlight(GetCurrentCursor());
        Highlight(target);
        scrollToItem(target.GetItem());
    }
}

// ---- Commands.

namespace {

// Also lists computing, link checking and the link overview, which OnCommand runs by their own
// cases; here they share the enabling rule of CanRunPlanCommand.
bool IsPlanCommand(int id)
{
    switch (id) {
    case kCmdComputePlans:
    case kCmdShowTaskPlan:
    case kCmdShowProcedurePlan:
    case kCmdCheckLinks:
    case kCmdShowLinkOverview:
    case kCmdShowMeansPlan:
    case kCmdShowForcePlan:
    case kCmdShowMeansBalance:
    case kCmdShowForceBalance:
        return true;
    default:
        return false;
    }
}

int RelationOfCommand(int id)
{
    switch (id) {
    case kCmdSetMarkedSerial:
        return CZyrTreePrjView::kSerial;
    case kCmdSetMarkedSameStart:
        return CZyrTreePrjView::kSameStart;
    case kCmdSetMarkedSameEnd:
        return CZyrTreePrjView::kSameEnd;
    case kCmdRemoveMarkedLinks:
        return CZyrTreePrjView::kRemoveLinks;
    default:
        // kSerial is 0, so "no relation" has to be negative and callers test for 0 or more.
        return -1;
    }
}

bool IsRecordCommand(int id)
{
    return id == kCmdRecordFirst || id == kCmdRecordLast || id == kCmdRecordNext || id == kCmdRecordPrev;
}

} // namespace

bool CZyrTreePrjView::OnCommand(int nId, qintptr argument)
{
    if (const int relation = RelationOfCommand(nId); relation >= 0) {
        ApplyRelationToMarked(relation);
        return true;
    }
    if (IsRecordCommand(nId)) {
        MoveRecord(nId);
        return true;
    }
    switch (nId) {
    case kCmdNewProcedure:
        AddProject();
        return true;
    case kCmdNewTask:
        AddEdge();
        return true;
    case kCmdComputePlans:
        ComputePlans();
        return true;
    case kCmdCheckLinks:
        CheckLinks();
        return true;
    case kCmdShowLinkOverview:
        ShowLinkOverview();
        return true;
    case kCmdRemoveProjectLinks:
        RemoveProjectLinks();
        return true;
    default:
        break;
    }
    // Reached only by the ids the switch left over, so ShowPlan receives just the commands that
    // display a plan or a balance.
    if (IsPlanCommand(nId)) {
        ShowPlan(nId);
        return true;
    }
    return CZyrTreeView::OnCommand(nId, argument);
}

bool CZyrTreePrjView::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    const int id = cmdUI.m_nID;
    const CTreeCursor current = GetCurrentCursor();
    const bool onProject = current && (current.GetImage() == kRootKind || IsProjectKind(current.GetImage()));
    if (RelationOfCommand(id) >= 0) {
        // A relation needs a pair, so one marked item is not enough.
        cmdUI.Enable(CountMarked() > 1);
        return true;
    }
    if (IsRecordCommand(id)) {
        // The same search that performs the move decides here, so at the end of a group the
        // command is disabled.
        cmdUI.Enable(!IsLocked() && FindInGroup(GetCurrentCursor(), id));
        return true;
    }
    switch (id) {
    case kCmdNewProcedure:
        cmdUI.Enable(onProject && !IsLocked() && CanAddProject());
        return true;
    case kCmdNewTask:
        cmdUI.Enable(onProject && !IsLocked() && CanAddEdge());
        return true;
    case kCmdRemoveProjectLinks:
        cmdUI.Enable(onProject && !IsLocked());
        return true;
    default:
        break;
    }
    if (IsPlanCommand(id)) {
        cmdUI.Enable(CanRunPlanCommand(id));
        return true;
    }
    return CZyrTreeView::OnUpdateCommand(cmdUI);
}
