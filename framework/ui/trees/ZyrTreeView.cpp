/*
 * Fills a tree widget from a recordset breadth first, follows the current item and turns command
 * ids into actions on it. PrepareTree has to succeed first, because it sets the column order that
 * the key and label readers rely on and creates m_pNodeSet. ClearAndReload then reads the root row
 * and lets LoadLevel fetch the children of the previous level until a level brings nothing.
 * m_pCurrentItem and m_nCurrentKey change together, and refreshing, opening and the commands work
 * from them. While IsLocked holds, OnUpdateCommand disables the commands that act on nodes.
 */
#include "framework/ui/trees/ZyrTreeView.h"

#include "framework/data/ZyrUser.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/dialogs/ZyrDbErrorBox.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QStyle>
#include <QTreeWidgetItemIterator>

namespace {

// The image whose icon an item shows.
constexpr int kShownImageRole = Qt::UserRole + 2;

QIcon IconForImage(const QStyle* style, int image)
{
    switch (image) {
    case CZyrTreeView::kRootImage:
        return style->standardIcon(QStyle::SP_DirHomeIcon);
    case CZyrTreeView::kEmptyTreeImage:
        return style->standardIcon(QStyle::SP_FileDialogNewFolder);
    case CZyrTreeView::kChildImage:
        return style->standardIcon(QStyle::SP_FileIcon);
    // The default answer 0 of GetImageForRecord ends here with a folder icon, as does any index
    // without a case.
    default:
        return style->standardIcon(QStyle::SP_DirIcon);
    }
}

} // namespace

CZyrTreeView::CZyrTreeView(CZyrRecordset* pSet, QWidget* parent) : QTreeWidget(parent), m_pTreeSet(pSet)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { OnCurrentChanged(current); });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { OnCollapsed(item); });
    connect(model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        // Icons follow the image index that every item keeps.
        for (int row = from.row(); row <= to.row(); ++row) {
            QTreeWidgetItem* item = itemFromIndex(from.siblingAtRow(row));
            const int image = GetCursor(item).GetImage();
            if (item && item->data(0, kShownImageRole) != image) {
                // Both writes below emit dataChanged again and re-enter this handler. Recording
                // the image before setting the icon makes the nested call find the two equal and
                // stop.
                item->setData(0, kShownImageRole, image);
                item->setIcon(0, GetImageIcon(image));
            }
        }
    });
}

CZyrTreeView::~CZyrTreeView() = default;

QIcon CZyrTreeView::GetImageIcon(int image)
{
    return IconForImage(style(), image);
}

QSize CZyrTreeView::sizeHint() const
{
    // A 300-pixel column, a 1-pixel frame and a 16-pixel scroll bar ask for 318. The height 0
    // below leaves Qt's own height in force.
    const int width = sizeHintForColumn(0) + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return QTreeWidget::sizeHint().expandedTo(QSize(width, 0));
}

void CZyrTreeView::OnCreate()
{
    if (CZyrFrameWnd* frame = GetParentFrame())
        frame->m_bMemoryBar = m_bMemoryBar;
}

void CZyrTreeView::OnDestroy()
{
    CancelPendingAdd();
    // OpenCurrentNode leaves this recordset open after handing it to a form, so it can still be
    // open when the view goes.
    if (m_pCheckSet && m_pCheckSet->IsOpen())
        m_pCheckSet->Close();
}

bool CZyrTreeView::IsReadOnlyForUser()
{
    return ZyrIsAccessDenied(m_nRightCode, m_nRightRecord);
}

void CZyrTreeView::SetRight(long nRightCode, long nRightRecord)
{
    m_nRightCode = nRightCode;
    m_nRightRecord = nRightRecord;
}

// The first pair with the value wins, and 0 means no pair: with 1 to 100 and 2 to 200, type 2
// gives 200 and type 3 gives 0.
long CZyrTreeView::FormClassForType(long typeValue) const
{
    for (const CZyrTypeView& pair : m_typeViews) {
        if (pair.m_nValue == typeValue)
            return pair.m_nSecond;
    }
    return 0;
}

void CZyrTreeView::FillParamCreate(CZyrParamCreate* pParam)
{
    if (m_typeViews.empty() || m_strTypeColumn.isEmpty() || !m_pTreeSet)
        return;
    // The type of the current node, read by a recordset of the tree's class.
    std::unique_ptr<CZyrRecordset> types = m_pTreeSet->CreateSameClass(m_pTreeSet->GetDatabase());
    types->InitializeWithoutLookups();
    // The type is the one extra column, so it arrives as field 1, after the key. The separate
    // recordset leaves the filter and position of m_pTreeSet untouched.
    types->SetMultiFetch(1, m_strTypeColumn);
    types->SetKeyFilter(m_nCurrentKey);
    // A type without a pair writes 0, while a row that is gone leaves the request's own value.
    if (types->Open() && !types->IsEOF())
        pParam->m_nFormTemplateId = int(FormClassForType(CZyrRecordset::TextToLong(types->GetFieldText(1, true))));
}

// ---- Filling the tree.

bool CZyrTreeView::PrepareTree(CZyrRecordset* pSet)
{
    // The order of the columns matters. With parent column P and labels A,B the list is P,A,B, so
    // the key is field 0, the parent field 1 and the labels fields 2 and 3. LoadLevel and
    // GetItemLabel read by these positions.
    QString columns;
    if (pSet->HasParentColumn())
        columns = pSet->GetParentColumn();
    const QString labels = GetLabelColumns();
    if (!labels.isEmpty())
        columns += (columns.isEmpty() ? QString() : QStringLiteral(",")) + labels;
    pSet->SetMultiFetch(kParentBatch, columns);
    if (!PrepareTreeRecordset(pSet))
        return false;
    m_pNodeSet = pSet->CreateSameClass(pSet->GetDatabase());
    // The node recordset is opened and closed at once, so a setup that cannot be opened fails here
    // and not at the first edit of a node.
    if (!PrepareNodeRecordset(m_pNodeSet.get()) || !m_pNodeSet->Open())
        return false;
    m_pNodeSet->Close();
    pSet->RemoveUnusedLookups();
    return true;
}

void CZyrTreeView::OnInitialUpdate()
{
    if (CZyrDocument* document = GetDocument())
        m_pMasterList = document->GetMasterList();
    InitTree();
}

void CZyrTreeView::InitTree()
{
    if (!IsConfigured())
        return;
    if (!m_pTreeSet)
        return;
    BeforeFill();
    ClearAndReload();
}

void CZyrTreeView::ClearItems()
{
    AbandonNewNode();
    clear();
    // clear() has deleted the items, so the cursors and raw pointers kept here have to be dropped
    // with them.
    m_newCursors.clear();
    m_nLevelCount = 0;
    m_pCurrentItem = nullptr;
    m_nCurrentKey = 0;
    m_pAnchorItem = nullptr;
}

void CZyrTreeView::ClearAndReload()
{
    ClearItems();
    if (m_pTreeSet->IsOpen())
        m_pTreeSet->Close();
    m_pTreeSet->SetKeyFilter(m_nRootKey);
    // Rows then arrive in sibling order, and since AddChild appends, the items need no sorting
    // afterwards.
    if (CanReorder())
        m_pTreeSet->SetOrderBy(m_pNodeSet->GetOrderColumn());
    // A root row that is missing or cannot be read leaves the tree empty.
    if (!m_pTreeSet->Open() || m_pTreeSet->IsEOF())
        return;
    AddRowNode(CTreeCursor(nullptr, this));
    while (!m_newCursors.empty()) {
        // For a root with two childless children the first pass loads both, the second finds
        // nothing, and the count ends at 2, the number of levels.
        ++m_nLevelCount;
        // LoadLevel appends the next level's cursors to m_newCursors, so the finished level is
        // moved out and the list emptied before the call.
        const std::vector<CTreeCursor> parents = std::move(m_newCursors);
        m_newCursors.clear();
        LoadLevel(parents);
    }
    m_pTreeSet->Close();
    CloseFormsInOtherFrames();
}

void CZyrTreeView::ExpandByDepth(const CTreeCursor& cursor, int level)
{
    // Depth -1 expands every level. The root is level 1, so depth 1 opens the root alone and depth
    // 0 opens nothing.
    if (cursor && (m_nExpandDepth == -1 || m_nExpandDepth >= level))
        cursor.GetItem()->setExpanded(true);
}

void CZyrTreeView::LoadLevel(const std::vector<CTreeCursor>& parents)
{
    const QString parentColumn = m_pTreeSet->GetParentColumn();
    // One query serves up to kParentBatch parents: 45 parents take three queries of 20, 20 and 5,
    // each with a filter such as (P=1 OR P=2).
    for (size_t first = 0; first < parents.size(); first += kParentBatch) {
        const size_t last = std::min(parents.size(), first + kParentBatch);
        QStringList terms;
        QHash<long, CTreeCursor> byKey;
        for (size_t i = first; i < last; ++i) {
            terms << parentColumn + u'=' + QString::number(parents[i].GetData());
            byKey.insert(parents[i].GetData(), parents[i]);
        }
        m_pTreeSet->Close();
        m_pTreeSet->SetFilter(u'(' + terms.join(QStringLiteral(" OR ")) + u')');
        if (!m_pTreeSet->Open())
            return;
        long previous = 0;
        CTreeCursor parent;
        while (!m_pTreeSet->IsEOF()) {
            const long key = CZyrRecordset::TextToLong(m_pTreeSet->GetFieldText(1, true));
            // Rows of different parents may be mixed, since the sibling order does not group them
            // by parent. Each change of key looks the parent up again, and the test for an empty
            // cursor covers the first row, even with key 0.
            if (!parent || key != previous) {
                // A parent is expanded after it has received children; the empty cursor of the
                // first round is ignored.
                ExpandByDepth(parent, m_nLevelCount);
                previous = key;
                parent = byKey.value(key);
                // A row whose parent is not in this batch ends the reading of the batch.
                if (!parent)
                    break;
            }
            AddRowNode(parent);
            m_pTreeSet->MoveNextRow();
        }
        ExpandByDepth(parent, m_nLevelCount);
    }
}

long CZyrTreeView::GetRowKey()
{
    return CZyrRecordset::TextToLong(m_pTreeSet->GetFieldText(0, true));
}

CTreeCursor CZyrTreeView::AddRowNode(const CTreeCursor& parent)
{
    if (m_pTreeSet->IsEOF())
        return {};
    const long key = GetRowKey();
    // The image has to be chosen before the item is added, because an empty tree is what tells
    // GetNodeImage that this row is the root.
    const int image = GetNodeImage();
    QString label;
    GetNodeText(label);
    CTreeCursor cursor = parent.AddChild(label, image);
    // The item is in the tree by now, so this write emits dataChanged and the constructor's
    // handler gives the item its icon. InsertItem stored the image too early for that signal.
    cursor.SetData(key);
    m_newCursors.push_back(cursor);
    return cursor;
}

int CZyrTreeView::GetNodeImage()
{
    // Besides the first row of a fill, a single childless root counts as the root row while the
    // tree is locked.
    if (topLevelItemCount() == 0 || (IsLocked() && topLevelItemCount() == 1 && topLevelItem(0)->childCount() == 0))
        return kRootImage;
    return GetImageForRecord(m_pTreeSet);
}

void CZyrTreeView::GetNodeText(QString& out)
{
    GetItemLabel(out, GetNodeImage(), m_pTreeSet);
}

void CZyrTreeView::GetItemLabel(QString& out, int, CZyrRecordset* pSet)
{
    out.clear();
    QStringList parts;
    // For label columns A,B fields 2 and 3 are read, and Oak and 12 become Oak 12. An empty field
    // still contributes its separating space.
    const int columns = GetLabelColumns().split(u',', Qt::SkipEmptyParts).size();
    for (int i = 0; i < columns; ++i)
        parts << pSet->GetFieldText(2 + i, false, true);
    out = parts.join(u' ');
}

void CZyrTreeView::RefreshCurrentNode()
{
    if (!m_pCurrentItem)
        return;
    try {
        // By default this is m_pTreeSet, which GetNodeImage and GetNodeText read below. A derived
        // tree that answers with another recordset has to override those readers too, or the label
        // comes from a row that was not looked up here.
        CZyrRecordset* rows = GetRowRecordset();
        // An exception in an earlier refresh skips the Close below, so the recordset can still be
        // open.
        if (rows->IsOpen())
            rows->Close();
        rows->SetKeyFilter(m_nCurrentKey);
        // If the row is gone, the item stays in the tree with its old label and image.
        if (rows->Open() && !rows->IsEOF()) {
            const CTreeCursor current = GetCursor(m_pCurrentItem);
            current.SetImage(GetNodeImage());
            QString label;
            GetNodeText(label);
            current.SetText(label);
        }
        rows->Close();
        if (m_nRootKey == m_nCurrentKey)
            TellMasterList();
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
    }
}

void CZyrTreeView::TellMasterList()
{
    if (m_pMasterList && GetParentFrame() && m_nRootKey != 0) {
        // The key goes first, so that it is in place when the list receives the command.
        m_pMasterList->SetKeyToSelect(m_nRootKey);
        ZyrSendCommand(m_pMasterList->GetViewWidget(), kCmdSelectRow);
    }
}

void CZyrTreeView::Reload()
{
    if (!IsConfigured() || !m_pTreeSet)
        return;
    ClearAndReload();
    if (CZyrFrameWnd* frame = GetParentFrame())
        frame->setFocus(Qt::OtherFocusReason);
}

// ---- The current item.

void CZyrTreeView::OnCurrentChanged(QTreeWidgetItem* current)
{
    if (!IsConfigured())
        return;
    m_pCurrentItem = current;
    m_nCurrentKey = current ? GetCursor(current).GetData() : 0;
}

CTreeCursor CZyrTreeView::GetCurrentCursor()
{
    return CTreeCursor(m_pCurrentItem, this);
}

void CZyrTreeView::Highlight(const CTreeCursor& cursor)
{
    if (!cursor)
        return;
    setCurrentItem(cursor.GetItem());
    cursor.GetItem()->setSelected(true);
    // setCurrentItem sends no signal when the item already is Qt's current one, as it can be after
    // Unhighlight. OnCurrentChanged would then not run, so both fields are set here as well.
    m_pCurrentItem = cursor.GetItem();
    m_nCurrentKey = cursor.GetData();
}

void CZyrTreeView::Unhighlight(const CTreeCursor& cursor)
{
    if (cursor)
        cursor.GetItem()->setSelected(false);
    // Qt's own current item is not changed, so currentItem() may still answer an item while
    // m_pCurrentItem is null.
    m_pCurrentItem = nullptr;
    m_nCurrentKey = 0;
}

bool CZyrTreeView::IsLocked()
{
    return m_bLabelEditing || m_bAddingNode || CountMarked() > 1;
}

bool CZyrTreeView::HasSelectableCurrent()
{
    // The first top-level item is left out, so neither a double click nor OK opens a form for the
    // root.
    return m_nNodeTemplate > 0 && m_pCurrentItem && m_pCurrentItem != topLevelItem(0);
}

// ---- Expanding and collapsing.

void CZyrTreeView::ExpandBelow(QTreeWidgetItem* item, bool bExpand)
{
    // ExpandAll and CollapseAll on an empty tree arrive here with null.
    if (!item)
        return;
    item->setExpanded(bExpand);
    for (int i = 0; i < item->childCount(); ++i)
        ExpandBelow(item->child(i), bExpand);
}

void CZyrTreeView::ExpandCurrentAll()
{
    ExpandBelow(m_pCurrentItem, true);
    scrollToItem(m_pCurrentItem);
}

void CZyrTreeView::ExpandAll()
{
    ExpandBelow(topLevelItem(0), true);
}

void CZyrTreeView::CollapseCurrentAll()
{
    ExpandBelow(m_pCurrentItem, false);
    scrollToItem(m_pCurrentItem);
}

void CZyrTreeView::CollapseAll()
{
    ExpandBelow(topLevelItem(0), false);
}

bool CZyrTreeView::CanExpandCurrent()
{
    return m_pCurrentItem && !IsLocked();
}

bool CZyrTreeView::CanExpandAll()
{
    // Expanding everything therefore needs a current item too, although it starts from the root.
    return CanExpandCurrent();
}

// ---- Opening a node's form and the forms of the tree.

void CZyrTreeView::OpenCurrentNode()
{
    if (!HasSelectableCurrent())
        return;
    // A form found from the parent widget that is not merely browsing has to save first. If saving
    // fails, nothing is opened and the user's entry stays.
    if (CZyrRecordView* form = ZyrFindRecordView(parentWidget());
        form && form->GetState() != CZyrRecordView::kBrowse && !form->SaveRecord())
        return;
    if (GetRecordsetForImage(GetCursor(m_pCurrentItem).GetImage()) == m_pTreeSet) {
        // The node's record must still be there.
        if (!m_pCheckSet)
            m_pCheckSet = m_pNodeSet->CreateSameClass(m_pNodeSet->GetDatabase());
        if (m_pCheckSet->IsOpen())
            m_pCheckSet->Close();
        m_pCheckSet->SetKeyFilter(m_nCurrentKey);
        if (!m_pCheckSet->Open() || m_pCheckSet->IsEOF())
            return;
    }
    CZyrParamCreate request;
    request.m_pCallerFrame = GetParentFrame();
    request.m_pCallerView = this;
    // The request carries a bare pointer; the tree keeps ownership and closes the recordset at the
    // next check or in OnDestroy.
    request.m_pRecordset = m_pCheckSet.get();
    // Source Nodes, key column Id and key 42 give Nodes.Id=42.
    request.m_strFilter =
        m_pNodeSet->GetSourceName() + u'.' + m_pNodeSet->GetKeyColumn() + u'=' + QString::number(m_nCurrentKey);
    FillParamCreate(&request);
    OpenDocument(m_nNodeTemplate, &request);
}

void CZyrTreeView::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    BeforeOpenDocument();
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(nTemplateId, pParam);
}

bool CZyrTreeView::IsFormOfNode(CZyrRecordView* pForm, long key)
{
    return pForm->GetCurrentKey() == key;
}

void CZyrTreeView::RegisterForm(CZyrRecordView* pForm)
{
    // The list holds QPointers, so a form destroyed without unregistering turns into a null entry
    // and not a dangling one.
    m_forms.emplace_back(pForm);
}

void CZyrTreeView::UnregisterForm(CZyrRecordView* pForm)
{
    // Null entries go along with the given form, so a call with nullptr just sweeps out the dead
    // ones.
    std::erase_if(m_forms, [pForm](const QPointer<CZyrRecordView>& form) { return !form || form == pForm; });
}

void CZyrTreeView::CloseFormsInOtherFrames()
{
    // The loop runs over a copy, so a form that unregisters itself while its frame closes cannot
    // invalidate the iteration. Forms in the tree's own frame are left open.
    for (const QPointer<CZyrRecordView>& form : std::vector(m_forms)) {
        if (form && form->GetParentFrame() != GetParentFrame() && form->GetParentFrame())
            form->GetParentFrame()->close();
    }
    UnregisterForm(nullptr);
}

void CZyrTreeView::CloseFormsOfNode(long key)
{
    for (const QPointer<CZyrRecordView>& form : std::vector(m_forms)) {
        // The null test is repeated for each entry, since closing one frame may destroy a form
        // further along.
        if (form && form->GetParentFrame() != GetParentFrame() && form->GetParentFrame() && IsFormOfNode(form, key))
            form->GetParentFrame()->close();
    }
    UnregisterForm(nullptr);
}

void CZyrTreeView::ShowSavedNode(long key)
{
    // The current item is preferred when its key matches; otherwise the first item in tree order
    // with the key is taken.
    QTreeWidgetItem* saved = m_nCurrentKey == key ? m_pCurrentItem : nullptr;
    for (QTreeWidgetItemIterator item(this); !saved && *item; ++item) {
        if (GetCursor(*item).GetData() == key)
            saved = *item;
    }
    if (!saved)
        return;
    // An unknown key has already returned, leaving the current item as it was. Highlight has to
    // precede RefreshCurrentNode, which reads the row of m_nCurrentKey.
    Unhighlight(GetCurrentCursor());
    Highlight(GetCursor(saved));
    RefreshCurrentNode();
}

// ---- Commands.

bool CZyrTreeView::OnCommand(int nId, qintptr)
{
    // True means that the id belongs to the tree, even where the action itself declines, as
    // OpenCurrentNode does on the root.
    switch (nId) {
    case kCmdNew:
        AddChildNode();
        return true;
    case kCmdDelete:
        DeleteNode();
        return true;
    case kCmdDetail:
        OpenCurrentNode();
        return true;
    case kCmdReload:
        Reload();
        return true;
    case kCmdSelectRow:
        RefreshCurrentNode();
        return true;
    case kCmdTreeLevelUp:
        LevelUp();
        return true;
    case kCmdTreeLevelDown:
        LevelDown();
        return true;
    case kCmdTreeMoveUp:
        MoveUp();
        return true;
    case kCmdTreeMoveDown:
        MoveDown();
        return true;
    case kCmdStoreRecord:
        CopyToMemory();
        return true;
    case kCmdAddFromStored:
        PasteFromMemory();
        return true;
    case kCmdLinkFromStored:
        PasteLinkFromMemory();
        return true;
    case kCmdExpandCurrent:
        ExpandCurrentAll();
        return true;
    case kCmdExpandAll:
        ExpandAll();
        return true;
    case kCmdCollapseCurrent:
        CollapseCurrentAll();
        return true;
    case kCmdCollapseAll:
        CollapseAll();
        return true;
    case kCmdOk:
        // OK accepts the label while one is being edited and otherwise opens the current node.
        if (m_bLabelEditing)
            OnLabelEditEnded(true, false);
        else
            OpenCurrentNode();
        return true;
    case kCmdCancel:
        if (m_bLabelEditing)
            OnLabelEditEnded(false, true);
        return true;
    default:
        return false;
    }
}

bool CZyrTreeView::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    const bool locked = IsLocked();
    const bool current = m_pCurrentItem != nullptr;
    switch (cmdUI.m_nID) {
    case kCmdNew:
        // An empty tree has no current item, so its first node depends on AllowAddToEmpty instead.
        cmdUI.Enable((current || (AllowAddToEmpty() && topLevelItemCount() == 0)) && !locked && CanAddNew());
        return true;
    case kCmdDelete:
        cmdUI.Enable(current && !locked && (m_pCurrentItem != topLevelItem(0) || CanDeleteRoot()) && CanDelete());
        return true;
    case kCmdDetail:
        cmdUI.Enable(HasSelectableCurrent() && !locked);
        return true;
    case kCmdReload:
    case kCmdSelectRow:
        cmdUI.Enable(!locked);
        return true;
    case kCmdTreeLevelUp:
        cmdUI.Enable(current && !locked && CanLevelUp());
        return true;
    case kCmdTreeLevelDown:
        cmdUI.Enable(current && !locked && CanLevelDown());
        return true;
    case kCmdTreeMoveUp:
        cmdUI.Enable(current && !locked && CanMoveUp());
        return true;
    case kCmdTreeMoveDown:
        cmdUI.Enable(current && !locked && CanMoveDown());
        return true;
    case kCmdStoreRecord:
        cmdUI.Enable(current && !locked && CanCopyToMemory());
        return true;
    case kCmdAddFromStored:
        cmdUI.Enable(current && !locked && CanPasteFromMemory());
        return true;
    case kCmdLinkFromStored:
        cmdUI.Enable(current && !locked && CanPasteLinkFromMemory());
        return true;
    case kCmdExpandCurrent:
        cmdUI.Enable(CanExpandCurrent());
        return true;
    case kCmdExpandAll:
        cmdUI.Enable(CanExpandAll());
        return true;
    case kCmdCollapseCurrent:
        cmdUI.Enable(CanExpandCurrent());
        return true;
    case kCmdCollapseAll:
        cmdUI.Enable(CanExpandAll());
        return true;
    case kCmdOk:
        // Editing a label itself makes locked true, so it is tested apart; otherwise OK would be
        // disabled just when it has to accept the label.
        cmdUI.Enable(m_bLabelEditing || (HasSelectableCurrent() && !locked));
        return true;
    case kCmdCancel:
        cmdUI.Enable(m_bLabelEditing);
        return true;
    default:
        return false;
    }
}

bool CZyrTreeView::event(QEvent* event)
{
    bool handled = false;
    // When the dispatcher takes the event, its answer in handled is returned; other events go on
    // to Qt.
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return QTreeWidget::event(event);
}

void CZyrTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The item under the mouse must be the current one. Returning early keeps Qt from also
    // expanding or collapsing the item, which it still does for the root.
    if (IsConfigured() && HasSelectableCurrent() && itemAt(event->position().toPoint()) == m_pCurrentItem) {
        OpenCurrentNode();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

void CZyrTreeView::ShowDatabaseError(const CDBException& e) const
{
    ZyrShowDbError("CZyrTreeView", e);
}
