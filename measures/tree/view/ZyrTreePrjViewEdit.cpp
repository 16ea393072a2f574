/*
 * Adds, deletes and reorders the nodes of a project tree on top of CZyrTreeView. Adding is steered
 * by two flags: AddProject or AddEdge raises one before AddChildNode, the hooks for recordset,
 * image, position, label and record choose by it, and AfterLabelEdit lowers both. Deleting asks
 * first, removes the row, and only then the item. Reordering turns an item's place among the
 * siblings of its group into an order number and passes keys and positions on to a transaction.
 */
#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/transaction/ZyrTransactionOrdDownUp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "measures/tree/view/ZyrTreePrjView.h"
#include "measures/tree/view/ZyrTreePrjViewPrivate.h"

namespace {

using ZyrTreePrjPrivate::CloseIfOpen;
using ZyrTreePrjPrivate::IsAnyProjectKind;
using ZyrTreePrjPrivate::IsEdgeKind;

const QString kUnlinkQuestion = QStringLiteral("Přejete si odpojit odkaz ?");

} // namespace

// ---- Adding.

void CZyrTreePrjView::AddProject()
{
    // The flag goes up before AddChildNode because the hooks below choose by it. If no node could
    // be added it comes down at once, since IsLocked would otherwise keep the tree locked. After a
    // success it stays up until AfterLabelEdit.
    Set(kAddingProject, true);
    if (!AddChildNode())
        Set(kAddingProject, false);
}

void CZyrTreePrjView::AddEdge()
{
    Set(kAddingEdge, true);
    if (!AddChildNode())
        Set(kAddingEdge, false);
}

CZyrRecordset* CZyrTreePrjView::GetNewRowRecordset()
{
    // New rows go through the second recordsets, apart from m_pStructureSet and m_pEdgeSet, which
    // DeleteNode closes and gives another key. With neither flag up the new node is a root and the
    // base class decides.
    if (Has(kAddingProject))
        return m_pSecondStructureSet.get();
    if (Has(kAddingEdge))
        return m_pSecondEdgeSet.get();
    return CZyrTreeView::GetNewRowRecordset();
}

int CZyrTreePrjView::GetChildImage(int image)
{
    if (Has(kAddingProject))
        return kNewProjectKind;
    if (Has(kAddingEdge))
        return kNewEdgeKind;
    return CZyrTreeView::GetChildImage(image);
}

CTreeCursor CZyrTreePrjView::GetInsertAfter(const CTreeCursor& parent)
{
    // Sub-projects stand ahead of the edges under a parent, so a new one follows the last project
    // child and not simply the last child.
    return Has(kAddingProject) ? LastProjectChild(parent) : CTreeCursor();
}

bool CZyrTreePrjView::InsertFirst()
{
    return Has(kAddingProject);
}

bool CZyrTreePrjView::PrepareNewNode(QString& label, CZyrRecordset* pSet)
{
    if (Has(kAddingProject))
        return AcceptNewProject(label, pSet);
    if (Has(kAddingEdge))
        return AcceptNewEdge(label, pSet);
    return true;
}

bool CZyrTreePrjView::FillNewNodeRecord(const QString& label, CZyrRecordset* pSet)
{
    // The current item is taken as the parent of the new node. Each failed lookup below returns
    // false, and a project key of 0 counts as no project.
    const CTreeCursor parent = GetCurrentCursor();
    if (Has(kAddingEdge)) {
        QString* name = GetEdgeNameField(pSet);
        if (!name)
            return false;
        *name = label;
        // The count includes kNewEdgeKind, the image that GetChildImage gives the item being
        // added. Two stored edges and the new one therefore give 3, with no + 1.
        if (CanReorder())
            *pSet->GetOrderMember() = parent.CountChildren(kEdgeKind, kNewEdgeKind);
        if (pSet->HasGroupColumn()) {
            const long project = GetProjectKeyOfItem(parent);
            if (project == 0)
                return false;
            *pSet->GetGroupMember() = project;
        }
        return true;
    }
    if (Has(kAddingProject)) {
        QString* name = GetProjectNameField(pSet);
        long* parentMember = GetStructureParentMember(pSet);
        const long project = GetProjectKeyOfItem(parent);
        if (!name || !parentMember || project == 0)
            return false;
        *name = label;
        *parentMember = project;
        // Only the stored project kinds are counted here, not kNewProjectKind, so the new one has
        // to be added: two sub-projects give 2 + 1 = 3.
        if (CanReorder())
            *pSet->GetOrderMember() = parent.CountChildren(kProjectKind, kLinkedProjectKind) + 1;
        return true;
    }
    QString* name = GetRootNameField(pSet);
    if (!name)
        return false;
    *name = label;
    return true;
}

QString CZyrTreePrjView::GetLabelColumn()
{
    if (Has(kAddingProject))
        return GetProjectNameColumn();
    if (Has(kAddingEdge))
        return GetEdgeNameColumn();
    return CZyrTreeView::GetLabelColumn();
}

namespace {

// The declared text length of a member of the recordset or of one of its lookups; -1 when none declares it.
int DeclaredLength(const CZyrRecordset& rows, const void* member)
{
    for (const CZyrColumn& column : rows.GetColumns()) {
        // The column is recognised by the address of its member, so the pointer must lead into
        // this recordset or one of its lookups, not to a copy. A match that is no Varchar ends the
        // search in this recordset with -1.
        if (column.member == member)
            return column.type == EZyrColumnType::Varchar ? column.length : -1;
    }
    for (const auto& lookup : rows.GetLookups()) {
        // Lookups are searched with their own lookups in turn. A length of 0 counts as found; only
        // a negative result moves on to the next lookup.
        if (const int length = DeclaredLength(*lookup, member); length >= 0)
            return length;
    }
    return -1;
}

} // namespace

int CZyrTreePrjView::GetLabelMaxLength()
{
    // A new sub-project's name is its project's, a lookup of the structure row, not a column of the row's own.
    CZyrRecordset* rows = Has(kAddingProject) ? GetNewRowRecordset() : nullptr;
    if (!rows)
        return CZyrTreeView::GetLabelMaxLength();
    const QString* name = GetProjectNameField(rows);
    return name ? DeclaredLength(*rows, name) : -1;
}

void CZyrTreePrjView::AfterLabelEdit()
{
    Set(kAddingProject, false);
    Set(kAddingEdge, false);
}

bool CZyrTreePrjView::IsLocked()
{
    return CZyrTreeView::IsLocked() || Has(kAddingProject) || Has(kAddingEdge);
}

// ---- Deleting.

bool CZyrTreePrjView::DeleteNode()
{
    const CTreeCursor current = GetCurrentCursor();
    const int kind = current.GetImage();
    CZyrRecordset* rows = nullptr;
    // An item still being added has kNewEdgeKind or kNewProjectKind and matches no branch, nor
    // does a requirement, so nothing is asked or deleted for them.
    if (kind == kRootKind)
        rows = GetTreeRecordset();
    else if (kind == kEdgeKind)
        rows = m_pEdgeSet.get();
    else if (IsProjectKind(kind))
        rows = m_pStructureSet.get();
    if (!rows)
        return false;
    const bool unlink = kind == kLinkedProjectKind;
    if (ZyrAsk(EZyrMessage::Question, unlink ? kUnlinkQuestion : ZyrUiString(kStrDeleteTreeNode), EZyrButtons::YesNo) !=
        EZyrAnswer::Yes)
        return false;
    try {
        CZyrWaitCursor wait;
        // The item's data is the key of its row. It is written straight into the key member of the
        // closed recordset, without loading the row first.
        CloseIfOpen(rows);
        *rows->GetKeyMember() = current.GetData();
        if (unlink)
            UnlinkProject(current.GetData());
        else
            rows->Delete();
    } catch (const CDBException& e) {
        // An error may yield an empty text and then passes without a warning, but the method still
        // returns false and the item stays.
        if (const QString text = ZyrErrorToShow("CZyrTreePrjView::DeleteNode", e); !text.isEmpty())
            ZyrWarn(text);
        return false;
    }
    // The item goes only after the database step went through, so a failed delete leaves the tree
    // as it was. Deleting the last root sends kCmdNew.
    RemoveCurrentNode();
    CloseFormsInOtherFrames();
    if (kind == kRootKind && topLevelItemCount() == 0)
        ZyrSendCommand(this, kCmdNew);
    return true;
}

// ---- Reordering.

bool CZyrTreePrjView::CanReorder()
{
    // Edges and projects are ordered by the same commands, so both tables need an order column.
    // FillNewNodeRecord asks this too before it writes a position.
    return m_pStructureSet && m_pEdgeSet && m_pStructureSet->HasOrderColumn() && m_pEdgeSet->HasOrderColumn();
}

namespace {

// An item that may move: no root, no requirement.
bool IsMovable(const CTreeCursor& item, QTreeWidgetItem* root)
{
    return item && item.GetItem() != root && (IsEdgeKind(item.GetImage()) || IsAnyProjectKind(item.GetImage()));
}

} // namespace

bool CZyrTreePrjView::CanMoveUp()
{
    const CTreeCursor item = GetCurrentCursor();
    const CTreeCursor previous = item.GetPrevSibling();
    // A sibling alone is not enough: the item before the first edge may be the last project, which
    // is another group, and the two are numbered separately.
    return CanReorder() && IsMovable(item, topLevelItem(0)) && previous &&
           IsSameGroup(previous.GetImage(), item.GetImage());
}

bool CZyrTreePrjView::CanMoveDown()
{
    const CTreeCursor item = GetCurrentCursor();
    const CTreeCursor next = item.GetNextSibling();
    return CanReorder() && IsMovable(item, topLevelItem(0)) && next && IsSameGroup(next.GetImage(), item.GetImage());
}

bool CZyrTreePrjView::CanLevelUp()
{
    const CTreeCursor item = GetCurrentCursor();
    const CTreeCursor parent = item.GetParent();
    // A child of the root has no higher project to move to, so its level is the top one for
    // moving.
    return CanReorder() && IsMovable(item, topLevelItem(0)) && parent && parent.GetItem() != topLevelItem(0);
}

bool CZyrTreePrjView::CanLevelDown()
{
    const CTreeCursor item = GetCurrentCursor();
    const CTreeCursor previous = item.GetPrevSibling();
    // The previous sibling becomes the new parent, hence it must be a project.
    // GetChildInsertPosition relies on the same sibling.
    return CanReorder() && IsMovable(item, topLevelItem(0)) && previous && IsAnyProjectKind(previous.GetImage());
}

CTreeCursor CZyrTreePrjView::GetChildInsertPosition()
{
    const CTreeCursor item = GetCurrentCursor();
    if (IsEdgeKind(item.GetImage()))
        return CTreeCursor::InsertLast(this);
    return LastProjectChild(item.GetPrevSibling());
}

bool CZyrTreePrjView::RunStructSwap(long keyA, long positionA, long keyB, long positionB)
{
    CZyrWaitCursor wait;
    CZyrTransactionOrdDownUp command(m_pStructureSet->GetRuntimeClass(), keyA, positionA, keyB, positionB);
    return command.Execute();
}

bool CZyrTreePrjView::RunEdgeSwap(long keyA, long positionA, long keyB, long positionB)
{
    CZyrWaitCursor wait;
    CZyrTransactionOrdDownUp command(m_pEdgeSet->GetRuntimeClass(), keyA, positionA, keyB, positionB);
    return command.Execute();
}

bool CZyrTreePrjView::RunOrderDownUp(const CTreeCursor& a, const CTreeCursor& b)
{
    const int positionA = GroupPosition(a);
    const int positionB = GroupPosition(b);
    // Position 0 means that the item has no place in its group, and nothing is written. The kind
    // of the first item alone picks the table, so both must be of one group, as CanMoveUp and
    // CanMoveDown ensure.
    if (positionA == 0 || positionB == 0)
        return false;
    if (IsEdgeKind(a.GetImage()))
        return RunEdgeSwap(a.GetData(), positionA, b.GetData(), positionB);
    if (IsProjectKind(a.GetImage()))
        return RunStructSwap(a.GetData(), positionA, b.GetData(), positionB);
    return false;
}

bool CZyrTreePrjView::RunOrderLeftRight(const CTreeCursor& node, const CTreeCursor& newParent, const CTreeCursor& after,
                                        bool bDown)
{
    const bool edge = IsEdgeKind(node.GetImage());
    const long oldParentKey = ParentProjectKey(node.GetParent());
    const long newParentKey = ParentProjectKey(newParent);
    long afterKey = 0;
    long afterPosition = 0;
    // afterKey and afterPosition name the row that the node will follow in its group. The
    // insert-last mark is no item itself, so the last sibling of the group is looked up; without
    // one the position stays 0.
    if (after.IsInsertLast()) {
        const CTreeCursor last =
            edge ? newParent.GetLastChild(kEdgeKind) : newParent.GetLastChild(kProjectKind, kLinkedProjectKind);
        afterKey = last.GetData();
        afterPosition = last ? GroupPosition(last) : 0;
    } else if (after && (!edge || IsEdgeKind(after.GetImage()))) {
        // An edge placed behind a project item skips this branch and is sent with 0 and 0, as
        // there is no edge for it to follow.
        afterKey = after.GetData();
        afterPosition = GroupPosition(after);
    }
    // The old parent and position are read from the node's present place, so this must run before
    // the item is moved in the tree.
    if (edge)
        return RunEdgeLevelChange(oldParentKey, node.GetData(), GroupPosition(node), newParentKey, afterKey,
                                  afterPosition, bDown);
    return RunStructLevelChange(oldParentKey, node.GetData(), GroupPosition(node), newParentKey, afterKey,
                                afterPosition, bDown);
}

void CZyrTreePrjView::LevelUp()
{
    const CTreeCursor item = GetCurrentCursor();
    CZyrTreeView::LevelUp();
    // A task that left its project comes first among the edges of the new one.
    QTreeWidgetItem* parent = item.GetItem()->parent();
    if (!IsEdgeKind(item.GetImage()) || !parent)
        return;
    // With the projects standing first, their count is the index of the first edge: two projects
    // at 0 and 1 put the task at 2. The task is no project, so taking it out does not change the
    // count.
    const int projects = CTreeCursor(parent, this).CountChildren(kProjectKind, kLinkedProjectKind);
    if (parent->indexOfChild(item.GetItem()) != projects) {
        // Taking an item out of a QTreeWidget loses its expanded state, so it is kept and set
        // again, and the item is highlighted anew.
        const bool expanded = item.GetItem()->isExpanded();
        parent->insertChild(projects, parent->takeChild(parent->indexOfChild(item.GetItem())));
        item.GetItem()->setExpanded(expanded);
        Highlight(item);
    }
}
