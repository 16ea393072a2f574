/*
 * Adds, deletes and reorders the nodes of a tree, writing each change to the database and showing
 * it in the widget's items. An add starts in AddChildNode, which puts a recordset into add mode
 * and inserts an item, goes on in the in-place editor, and ends in OnLabelEditEnded, which saves
 * the node or takes it out again. These steps share the new node's cursor, the editor pointer and
 * the label-edit flags, which CloseLabelEditor and EndLabelEdit reset. Deleting and reordering run
 * a transaction command first and touch the items only after it succeeds.
 */
#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/transaction/ZyrTransactionDelTree.h"
#include "framework/data/transaction/ZyrTransactionOrdDownUp.h"
#include "framework/data/transaction/ZyrTransactionOrdLeftRight.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/ui/trees/ZyrTreeView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

// What the empty editor of a new node's label tells the user to do.
constexpr char kNewLabelHint[] = "Zadejte název a potvrďte jej klávesou Enter, Esc přidání zruší";

} // namespace

// The in-place editor of a new node's label: Enter and Esc go to the tree as its commands 1 and
// 2, the tree takes the text itself, and the tree hears when the editor closes.
class CZyrTreeLabelDelegate : public QStyledItemDelegate
{
public:
    explicit CZyrTreeLabelDelegate(CZyrTreeView* tree) : QStyledItemDelegate(tree), m_pTree(tree) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The cast gives null when the base class made something other than a line edit;
        // PrepareLabelEdit then cancels the pending add.
        auto* edit = qobject_cast<QLineEdit*>(editor);
        m_pTree->m_pLabelEditor = edit;
        m_pTree->PrepareLabelEdit(edit);
        return editor;
    }
    // Empty, so that closing the editor never writes its text into the item; SaveNewNode sets the
    // label from the saved row.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

protected:
    // Returning true consumes the key before the base class can commit and close the editor. That
    // lets OnLabelEditEnded keep the editor open when Enter comes with no text.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                ZyrSendCommand(m_pTree, key == Qt::Key_Escape ? kCmdCancel : kCmdOk);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    CZyrTreeView* m_pTree;
};

// ---- Adding a node.

int CZyrTreeView::GetNewNodeImage()
{
    // Has to be asked before the new item is inserted, because an empty tree is recognised by its
    // count of top-level items.
    if (topLevelItemCount() == 0)
        return GetEmptyTreeImage();
    return GetChildImage(GetCursor(m_pCurrentItem).GetImage());
}

// An already open recordset counts as success, so GetLabelMaxLength can call this in the middle of
// an add without disturbing the new record.
bool CZyrTreeView::OpenNodeRecordset()
{
    CZyrRecordset* rows = GetNewRowRecordset();
    return rows && (rows->IsOpen() || rows->Open());
}

void CZyrTreeView::CloseNodeRecordset()
{
    // An open statement would keep this connection on its snapshot while commands write through
    // their own.
    if (CZyrRecordset* rows = GetNewRowRecordset(); rows && rows->IsOpen())
        rows->Close();
}

// Returns true only when an editor is open on the new item. The outcome of the add comes later,
// through OnLabelEditEnded.
bool CZyrTreeView::AddChildNode()
{
    if (!OpenNodeRecordset())
        return false;
    try {
        GetNewRowRecordset()->AddNew();
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        return false;
    }
    const int image = GetNewNodeImage();
    QString label;
    // The recordset is already in add mode here, so a refusal must be undone with
    // CancelPendingAdd, which also closes it.
    if (!PrepareNewNode(label, GetNewRowRecordset())) {
        CancelPendingAdd();
        return false;
    }
    // In an empty tree there is no current node to add under, so the parent is a cursor without an
    // item and nothing is expanded below.
    const CTreeCursor parent = topLevelItemCount() == 0 ? CTreeCursor(nullptr, this) : GetCurrentCursor();
    const CTreeCursor after = GetInsertAfter(parent);
    m_newNodeCursor = parent.InsertItem(label, image, after, after.IsEmpty() && InsertFirst());
    // Without this flag the view would open no editor on the item. EndLabelEdit takes it away
    // again.
    m_newNodeCursor.GetItem()->setFlags(m_newNodeCursor.GetItem()->flags() | Qt::ItemIsEditable);
    if (parent)
        parent.GetItem()->setExpanded(true);
    // Must be set before StartLabelEdit, which otherwise returns at once.
    m_bLabelEditAllowed = true;
    m_bAddingNode = true;
    StartLabelEdit();
    return m_pLabelEditor != nullptr;
}

// Opens the editor on the new item. It is also called again from OnLabelEditEnded when the tree
// itself took the focus.
void CZyrTreeView::StartLabelEdit()
{
    if (!m_bLabelEditAllowed || !m_newNodeCursor)
        return;
    // The delegate is installed once and kept for later adds; a second one would bring a second
    // connection to closeEditor.
    if (!dynamic_cast<CZyrTreeLabelDelegate*>(itemDelegate())) {
        auto* delegate = new CZyrTreeLabelDelegate(this);
        // Slots run in the order they were connected, and this call connects the view's own, so it
        // has to come before the connect below.
        setItemDelegate(delegate);
        // After the view's own handling, which has closed the editor: the edit ended by a loss
        // of focus.
        connect(delegate, &QAbstractItemDelegate::closeEditor, this, [this] {
            // Cleared first, so OnLabelEditEnded does not try to close an editor the view has
            // already closed.
            m_pLabelEditor = nullptr;
            if (m_bLabelEditing)
                OnLabelEditEnded(false, false);
        });
    }
    m_bLabelEditing = true;
    // createEditor sets the pointer while editItem runs, so a null afterwards means that no editor
    // came up.
    m_pLabelEditor = nullptr;
    scrollToItem(m_newNodeCursor.GetItem());
    editItem(m_newNodeCursor.GetItem());
    if (!m_pLabelEditor)
        PrepareLabelEdit(nullptr);
}

void CZyrTreeView::PrepareLabelEdit(QLineEdit* pEdit)
{
    if (!pEdit) {
        CancelPendingAdd();
        return;
    }
    // A length of zero or less, such as -1 when there is no label column, leaves the editor at its
    // default limit.
    if (const int length = GetLabelMaxLength(); length > 0)
        pEdit->setMaxLength(length);
    pEdit->setPlaceholderText(QString::fromUtf8(kNewLabelHint));
}

int CZyrTreeView::GetLabelMaxLength()
{
    if (!OpenNodeRecordset())
        return -1;
    const QString column = GetLabelColumn();
    return column.isEmpty() ? -1 : GetNewRowRecordset()->GetFieldPrecisionByName(column);
}

// Handles three endings: Enter, Esc, and neither, which means the editor was closed by a loss of
// focus. Calls outside an edit are ignored.
void CZyrTreeView::OnLabelEditEnded(bool bAccepted, bool bCancelled)
{
    if (!m_bLabelEditing)
        return;
    // Read now, because CloseLabelEditor drops the editor. Only the test for emptiness trims the
    // text: three spaces count as no name, but a name with a leading space is passed on as typed.
    const QString text = m_pLabelEditor ? m_pLabelEditor->text() : QString();
    // A node without a name is no node: Enter on the empty editor leaves it open with its hint.
    if (bAccepted && m_pLabelEditor && text.trimmed().isEmpty())
        return;
    // Cleared before closing, because closing moves the focus and a nested call must return at the
    // first test.
    m_bLabelEditing = false;
    CloseLabelEditor();
    if (bCancelled) {
        CancelNewNode();
    } else if (bAccepted) {
        setFocus(Qt::OtherFocusReason);
        // A failed save, including one whose row cannot be read back, ends like a cancel and
        // removes the item.
        if (!SaveNewNode(text))
            CancelNewNode();
    } else if (QApplication::focusWidget() == this) {
        // The tree took the focus back from its own editor: the edit goes on.
        StartLabelEdit();
        // Leaves before EndLabelEdit, which would clear the cursor and flags the resumed edit
        // still needs.
        return;
    } else {
        CancelNewNode();
    }
    EndLabelEdit();
    // After a loss of focus to another widget no new first node is requested, so the user is not
    // pulled back into the tree.
    if (bAccepted || bCancelled)
        AddFirstNodeIfEmpty();
}

void CZyrTreeView::CloseLabelEditor()
{
    if (m_pLabelEditor) {
        // Closing gives the focus back to the tree; that is not a loss of focus of the edit.
        QLineEdit* editor = m_pLabelEditor;
        m_pLabelEditor = nullptr;
        // NoHint keeps the view from opening an editor on a neighbouring item.
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// Gives up the add but, unlike CancelNewNode, does not delete the item. It has to run while the
// item still exists, since EndLabelEdit changes its flags.
void CZyrTreeView::AbandonNewNode()
{
    // The node being named goes with the items: its row is not added. Its item goes in any case,
    // so nothing may keep it, even while the node's row is being saved.
    if (m_bLabelEditing) {
        m_bLabelEditing = false;
        CloseLabelEditor();
        CancelPendingAdd();
        EndLabelEdit();
    }
    m_newNodeCursor = CTreeCursor();
}

void CZyrTreeView::EndLabelEdit()
{
    // Existing labels are not edited in place.
    if (QTreeWidgetItem* item = m_newNodeCursor.GetItem())
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    m_bLabelEditAllowed = false;
    m_bLabelEditing = false;
    m_bAddingNode = false;
    m_newNodeCursor = CTreeCursor();
    // Called last, so it finds the flags and the cursor already reset.
    AfterLabelEdit();
}

// May be called twice for one add: the second call finds no add in progress and a closed
// recordset.
void CZyrTreeView::CancelPendingAdd()
{
    if (CZyrRecordset* rows = GetNewRowRecordset(); rows && rows->IsAdding())
        rows->CancelUpdate();
    CloseNodeRecordset();
}

void CZyrTreeView::CancelNewNode()
{
    CancelPendingAdd();
    if (QTreeWidgetItem* item = m_newNodeCursor.GetItem()) {
        // Emptied before the delete, so that EndLabelEdit, which follows, does not reach for a
        // deleted item.
        m_newNodeCursor = CTreeCursor();
        delete item;
    }
}

// Cancelling the only node empties the tree again, so its first node is requested anew, unless the
// tree is locked.
void CZyrTreeView::AddFirstNodeIfEmpty()
{
    if (topLevelItemCount() == 0 && !IsLocked())
        ZyrSendCommand(this, kCmdNew);
}

bool CZyrTreeView::FillNewNodeRecord(const QString& label, CZyrRecordset* pSet)
{
    QString* field = GetLabelField(pSet);
    if (!field)
        return false;
    *field = label;
    // The new item is already in the tree, so a single top-level item without children is the new
    // node itself: it becomes the root and gets the pseudo-null parent. With a root and one new
    // child the root has a child, and the current key is stored.
    if (long* parent = pSet->GetParentMember())
        *parent = topLevelItemCount() == 1 && topLevelItem(0)->childCount() == 0 ? kPseudoNullLong : m_nCurrentKey;
    // The order value is the place the item already has among its siblings, so the item must be
    // inserted before the record is filled.
    if (CanReorder())
        *pSet->GetOrderMember() = m_newNodeCursor.GetSiblingPosition();
    return true;
}

// Writes the record, finds its key, and then shows the row as it was stored. On false the caller
// removes the item and cancels whatever add is still pending.
bool CZyrTreeView::SaveNewNode(const QString& label)
{
    CZyrWaitCursor wait;
    CZyrRecordset* newRow = GetNewRowRecordset();
    try {
        // With descending keys the Requery after the update puts the highest key first, and that
        // one is taken as the new row's. Of keys 41 and 42 it is 42.
        if (m_bAddingNode) {
            newRow->SetFilter(QString());
            newRow->SetNewRowsFilter();
            newRow->SetOrderBy(newRow->GetKeyColumn() + QStringLiteral(" DESC"));
        }
        if (!FillNewNodeRecord(label, newRow))
            return false;
        if (!newRow->Update())
            return false;
        long key = m_newNodeCursor.GetData();
        if (m_bAddingNode) {
            newRow->Requery();
            key = newRow->GetKey();
            m_newNodeCursor.SetData(key);
        }
        CloseNodeRecordset();
        CZyrRecordset* rows = GetRowRecordset();
        if (rows->IsOpen())
            rows->Close();
        // The row is read back by its key, and the label built from it replaces the typed text.
        // Finding no row counts as a failure.
        rows->SetKeyFilter(key);
        if (!rows->Open() || rows->IsEOF())
            return false;
        m_newNodeCursor.SetImage(GetNodeImage());
        QString text;
        GetNodeText(text);
        m_newNodeCursor.SetText(text);
        rows->Close();
        // Holds only for the first node of an empty tree; its key becomes the root key. Once
        // m_nRootKey is set, this step is skipped.
        if (topLevelItemCount() == 1 && topLevelItem(0)->childCount() == 0 && m_nRootKey == 0) {
            m_nRootKey = key;
            TellMasterList();
        }
        AfterNodeSaved();
        return true;
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        return false;
    }
}

// ---- Deleting a node with its subtree.

bool CZyrTreeView::DeleteNode()
{
    if (!m_pCurrentItem || !m_pNodeSet)
        return false;
    if (ZyrAsk(EZyrMessage::Question, ZyrUiString(kStrDeleteTreeNode), EZyrButtons::YesNo) != EZyrAnswer::Yes)
        return false;
    CZyrWaitCursor wait;
    // The command works by key and gets a callback that closes the forms of a node's key.
    CZyrTransactionDelTree command(m_pNodeSet->GetRuntimeClass(), m_nCurrentKey,
                                   [this](long key) { CloseFormsOfNode(key); });
    command.SetRight(m_nRightCode, m_nRightRecord);
    // On failure the items stay as they are, so the tree still shows the nodes.
    if (!command.Execute())
        return false;
    RemoveCurrentNode();
    return true;
}

// Moves the highlight to a neighbour, preferring the previous visible item and avoiding the root.
// Under a root with children A and B, deleting A highlights B, and deleting the only child leaves
// no neighbour, so the tree reloads.
void CZyrTreeView::RemoveCurrentNode()
{
    const CTreeCursor current = GetCurrentCursor();
    if (!current)
        return;
    QTreeWidgetItem* root = topLevelItem(0);
    // Chosen before the delete, which takes the item and its subtree out of the order being
    // searched.
    CTreeCursor neighbour = current.GetPrevVisible();
    if (neighbour.GetItem() == root)
        neighbour = current.GetNextSibling();
    Unhighlight(current);
    delete current.GetItem();
    if (!neighbour || neighbour.GetItem() == root) {
        ZyrSendCommand(this, kCmdReload);
        return;
    }
    Highlight(neighbour);
}

// ---- Reordering.

bool CZyrTreeView::CanReorder()
{
    return m_pTreeSet && IsConfigured() && m_pNodeSet && m_pNodeSet->HasOrderColumn();
}

bool CZyrTreeView::CanMoveUp()
{
    const CTreeCursor item = GetCurrentCursor();
    if (!item || item.GetItem() == topLevelItem(0) || !CanReorder())
        return false;
    return item.GetPrevSibling() && m_bReorderAllowed;
}

bool CZyrTreeView::CanMoveDown()
{
    const CTreeCursor item = GetCurrentCursor();
    if (!item || item.GetItem() == topLevelItem(0) || !CanReorder())
        return false;
    return item.GetNextSibling() && m_bReorderAllowed;
}

bool CZyrTreeView::CanLevelUp()
{
    const CTreeCursor item = GetCurrentCursor();
    if (!item || item.GetItem() == topLevelItem(0) || !CanReorder())
        return false;
    const CTreeCursor parent = item.GetParent();
    // A child of the root cannot rise, since it would become a second top-level item. In root > A
    // > B, B can move up beside A, but A cannot move.
    return parent && parent.GetItem() != topLevelItem(0) && m_bReorderAllowed;
}

bool CZyrTreeView::CanLevelDown()
{
    // A node goes down a level by moving under its previous sibling, so it needs the same things
    // as a move up.
    return CanMoveUp();
}

// Passes both keys with the positions the items have now, so it must run before MoveItem changes
// them. It needs m_pNodeSet, which CanReorder tests.
bool CZyrTreeView::RunOrderDownUp(const CTreeCursor& a, const CTreeCursor& b)
{
    CZyrWaitCursor wait;
    CZyrTransactionOrdDownUp command(m_pNodeSet->GetRuntimeClass(), a.GetData(), a.GetSiblingPosition(), b.GetData(),
                                     b.GetSiblingPosition());
    command.SetRight(m_nRightCode, m_nRightRecord);
    return command.Execute();
}

bool CZyrTreeView::RunOrderLeftRight(const CTreeCursor& node, const CTreeCursor& newParent, const CTreeCursor& after,
                                     bool bDown)
{
    long afterKey = 0;
    long afterOrder = 0;
    // Insert-last names no item, so it is turned into the last child and the number of children.
    // With children keyed 11, 12 and 13 that gives 13 and 3; with no children, 0 and 0.
    if (after.IsInsertLast()) {
        const CTreeCursor last = newParent.GetLastChild();
        afterKey = last ? last.GetData() : 0;
        afterOrder = newParent.CountChildren();
    } else {
        afterKey = after.GetData();
        afterOrder = after.GetSiblingPosition();
    }
    CZyrWaitCursor wait;
    CZyrTransactionOrdLeftRight command(m_pNodeSet->GetRuntimeClass(), node.GetParent().GetData(), node.GetData(),
                                        node.GetSiblingPosition(), newParent.GetData(), afterKey, afterOrder, bDown);
    command.SetRight(m_nRightCode, m_nRightRecord);
    return command.Execute();
}

// The index counts places after the item has been taken out, which matters when it stays under the
// same parent.
void CZyrTreeView::MoveItem(QTreeWidgetItem* item, QTreeWidgetItem* parent, int index)
{
    // The view forgets the expanded state of what it takes out.
    std::vector<QTreeWidgetItem*> expanded;
    std::vector<QTreeWidgetItem*> pending{item};
    while (!pending.empty()) {
        QTreeWidgetItem* next = pending.back();
        pending.pop_back();
        if (next->isExpanded())
            expanded.push_back(next);
        for (int i = 0; i < next->childCount(); ++i)
            pending.push_back(next->child(i));
    }
    if (QTreeWidgetItem* old = item->parent())
        old->takeChild(old->indexOfChild(item));
    else
        takeTopLevelItem(indexOfTopLevelItem(item));
    if (parent) {
        parent->insertChild(index, item);
        parent->setExpanded(true);
    } else {
        insertTopLevelItem(index, item);
    }
    // Only items that are in the view again can be expanded, so this comes last.
    for (QTreeWidgetItem* open : expanded)
        open->setExpanded(true);
}

void CZyrTreeView::MoveUp()
{
    const CTreeCursor item = GetCurrentCursor();
    const CTreeCursor previous = item.GetPrevSibling();
    if (!item || !previous || !RunOrderDownUp(item, previous))
        return;
    QTreeWidgetItem* parent = item.GetItem()->parent();
    // The previous item stands before the moved one and keeps its index when that is taken out, so
    // the item lands in front of it.
    MoveItem(item.GetItem(), parent, parent ? parent->indexOfChild(previous.GetItem()) : 0);
    Highlight(item);
    CloseFormsInOtherFrames();
}

void CZyrTreeView::MoveDown()
{
    const CTreeCursor item = GetCurrentCursor();
    const CTreeCursor next = item.GetNextSibling();
    if (!item || !next || !RunOrderDownUp(item, next))
        return;
    QTreeWidgetItem* parent = item.GetItem()->parent();
    // The index is read while the item is still in place. Moving A down in A, B, C gives 1 for B;
    // with A taken out, inserting at 1 gives B, A, C.
    MoveItem(item.GetItem(), parent, parent ? parent->indexOfChild(next.GetItem()) : 0);
    Highlight(item);
    CloseFormsInOtherFrames();
}

void CZyrTreeView::LevelUp()
{
    const CTreeCursor item = GetCurrentCursor();
    const CTreeCursor parent = item.GetParent();
    const CTreeCursor grandparent = parent.GetParent();
    if (!item || !parent || !grandparent || !RunOrderLeftRight(item, grandparent, parent, false))
        return;
    // The node lands right behind its former parent, matching the cursor given to the command.
    MoveItem(item.GetItem(), grandparent.GetItem(), grandparent.GetItem()->indexOfChild(parent.GetItem()) + 1);
    Highlight(item);
    CloseFormsInOtherFrames();
}

void CZyrTreeView::LevelDown()
{
    const CTreeCursor item = GetCurrentCursor();
    const CTreeCursor previous = item.GetPrevSibling();
    if (!item || !previous)
        return;
    // Found once and used for both the command and the item, so the database and the tree agree on
    // the place.
    const CTreeCursor after = GetChildInsertPosition();
    if (!RunOrderLeftRight(item, previous, after, true))
        return;
    QTreeWidgetItem* target = previous.GetItem();
    // No item to follow: the first place.
    const int index =
        after.IsInsertLast() ? target->childCount() : (after ? target->indexOfChild(after.GetItem()) + 1 : 0);
    MoveItem(item.GetItem(), target, index);
    Highlight(item);
    CloseFormsInOtherFrames();
}
