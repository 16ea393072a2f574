#include "measures/tree/view/ZyrTreePrjView.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/transaction/ZyrTransactionOrdDownUp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "measures/tree/view/TreePrjCommandIds.h"
#include "product/entity/ZyrIcons.h"

namespace {

const QString kUnlinkQuestion = QStringLiteral("Přejete si odpojit odkaz ?");

long RowKey(CZyrRecordset* rows, int field = 0)
{
    return CZyrRecordset::TextToLong(rows->GetFieldText(field, true));
}

void CloseIfOpen(CZyrRecordset* rows)
{
    if (rows && rows->IsOpen())
        rows->Close();
}

// The rows of the parent, without those whose order is 0 or less, in their order.
void FilterChildren(CZyrRecordset* rows, const QString& column, long key)
{
    CloseIfOpen(rows);
    rows->SetFilter(rows->GetSourceName() + u'.' + column + QStringLiteral(" = ") + QString::number(key));
    rows->SetOrderBy(QString());
    if (rows->HasOrderColumn()) {
        rows->AddFilter(rows->GetOrderColumn() + QStringLiteral(" > 0"));
        rows->SetOrderBy(rows->GetOrderColumn());
    }
}

bool IsEdgeKind(int kind)
{
    return kind == CZyrTreePrjView::kEdgeKind || kind == CZyrTreePrjView::kNewEdgeKind;
}

bool IsAnyProjectKind(int kind)
{
    return CZyrTreePrjView::IsProjectKind(kind) || kind == CZyrTreePrjView::kNewProjectKind;
}

} // namespace

CZyrTreePrjView::CZyrTreePrjView() : CZyrTreeView(nullptr)
{
    SetMultiSelect(true);
    SetCanDeleteRoot(true);
}

CZyrTreePrjView::~CZyrTreePrjView()
{
    for (CZyrRecordset* rows :
         {m_pSecondStructureSet.get(), m_pSecondEdgeSet.get(), m_pForceNeedSet.get(), m_pMeansNeedSet.get()})
        CloseIfOpen(rows);
}

QIcon CZyrTreePrjView::GetImageIcon(int image)
{
    return ZyrProjectTreeKindIcon(image);
}

// ---- Preparation.

std::unique_ptr<CZyrRecordset> CZyrTreePrjView::CreateStructureSet()
{
    const auto& details = GetTreeRecordset()->GetDetails();
    return details.empty() ? nullptr : details[0]->CreateSameClass(GetTreeRecordset()->GetDatabase());
}

std::unique_ptr<CZyrRecordset> CZyrTreePrjView::CreateEdgeSet()
{
    const auto& details = GetTreeRecordset()->GetDetails();
    return details.size() < 2 ? nullptr : details[1]->CreateSameClass(GetTreeRecordset()->GetDatabase());
}

QString CZyrTreePrjView::GetStructureParentColumn()
{
    return m_pStructureSet->GetParentColumn();
}

long* CZyrTreePrjView::GetStructureParentMember(CZyrRecordset* pSet)
{
    return pSet->GetParentMember();
}

void CZyrTreePrjView::PrepareDetail(CZyrRecordset* pSet, const QString& columns)
{
    pSet->Initialize();
    pSet->SetMultiFetch(kRowsetSize, columns);
}

bool CZyrTreePrjView::OpenPrepared(CZyrRecordset* pSet)
{
    pSet->RemoveUnusedLookups();
    try {
        if (!pSet->Open())
            return false;
    } catch (const CDBException& e) {
        ZyrShowDbFailure(QStringLiteral("Strom opatření se nepodařilo otevřít"), e);
        return false;
    }
    pSet->Close();
    return true;
}

namespace {

QString JoinColumns(QString columns, const QString& more)
{
    if (!more.isEmpty())
        columns += u',' + more;
    return columns;
}

} // namespace

bool CZyrTreePrjView::PrepareTree(CZyrRecordset* pSet)
{
    m_pStructureSet = CreateStructureSet();
    if (!m_pStructureSet || !m_pStructureSet->HasGroupColumn() || GetStructureParentColumn().isEmpty())
        return false;
    const QString structure = m_pStructureSet->GetSourceName() + u'.';
    PrepareDetail(m_pStructureSet.get(), JoinColumns(structure + m_pStructureSet->GetGroupColumn() + u',' + structure +
                                                         GetStructureParentColumn(),
                                                     GetStructureFetchColumns()));
    if (!PrepareStructureSet(m_pStructureSet.get()) || !OpenPrepared(m_pStructureSet.get()))
        return false;
    m_pSecondStructureSet = m_pStructureSet->CreateSameClass(pSet->GetDatabase());

    m_pEdgeSet = CreateEdgeSet();
    if (!m_pEdgeSet || !m_pEdgeSet->HasGroupColumn())
        return false;
    PrepareDetail(m_pEdgeSet.get(), JoinColumns(m_pEdgeSet->GetSourceName() + u'.' + m_pEdgeSet->GetGroupColumn(),
                                                GetEdgeFetchColumns()));
    if (!PrepareEdgeSet(m_pEdgeSet.get()) || !OpenPrepared(m_pEdgeSet.get()))
        return false;

    if ((m_pForceNeedSet = CreateForceNeedSet())) {
        PrepareDetail(m_pForceNeedSet.get(), GetForceNeedFetchColumns());
        if (!PrepareForceNeedSet(m_pForceNeedSet.get()) || !OpenPrepared(m_pForceNeedSet.get()))
            return false;
    }
    if ((m_pMeansNeedSet = CreateMeansNeedSet())) {
        PrepareDetail(m_pMeansNeedSet.get(), GetMeansNeedFetchColumns());
        if (!PrepareMeansNeedSet(m_pMeansNeedSet.get()) || !OpenPrepared(m_pMeansNeedSet.get()))
            return false;
    }
    m_pSecondEdgeSet = m_pEdgeSet->CreateSameClass(pSet->GetDatabase());
    return CZyrTreeView::PrepareTree(pSet);
}

bool CZyrTreePrjView::PrepareNodeRecordset(CZyrRecordset* pSet)
{
    if (!PrepareRootSet(pSet) || !PrepareSecondStructureSet(m_pSecondStructureSet.get()) ||
        !PrepareSecondEdgeSet(m_pSecondEdgeSet.get()))
        return false;
    for (CZyrRecordset* rows : {m_pSecondStructureSet.get(), m_pSecondEdgeSet.get()}) {
        if (!rows->Open())
            return false;
        rows->Close();
    }
    return true;
}

// ---- Filling.

void CZyrTreePrjView::ClearAndReload()
{
    m_nModes = kNone;
    ClearItems();
    m_items.clear();
    m_queue.clear();
    CZyrRecordset* root = GetTreeRecordset();
    CloseIfOpen(root);
    root->SetKeyFilter(GetRootKey());
    if (root->Open() && !root->IsEOF()) {
        InsertRowItem(CTreeCursor(nullptr, this));
        root->Close();
        ExpandNode(GetRootKey());
        while (!m_queue.empty()) {
            const long key = m_queue.front();
            m_queue.pop_front();
            ExpandNode(key);
        }
    }
    CloseIfOpen(root);
    m_items.clear();
    m_queue.clear();
    CloseFormsInOtherFrames();
    m_nModes = kNone;
}

void CZyrTreePrjView::ExpandNode(long projectKey)
{
    const CTreeCursor item = m_items.value(projectKey);
    if (!item)
        return;
    Set(kStructureRows, true);
    FilterChildren(m_pStructureSet.get(), GetStructureParentColumn(), projectKey);
    if (m_pStructureSet->Open()) {
        for (; !m_pStructureSet->IsEOF(); m_pStructureSet->MoveNextRow()) {
            InsertRowItem(item);
            m_queue.push_back(RowKey(m_pStructureSet.get(), 1));
        }
        m_pStructureSet->Close();
    }
    Set(kStructureRows, false);
    Set(kEdgeRows, true);
    FilterChildren(m_pEdgeSet.get(), m_pEdgeSet->GetGroupColumn(), projectKey);
    if (m_pEdgeSet->Open()) {
        for (; !m_pEdgeSet->IsEOF(); m_pEdgeSet->MoveNextRow())
            InsertRowItem(item);
        m_pEdgeSet->Close();
    }
    Set(kEdgeRows, false);
    if (item.GetItem() == topLevelItem(0))
        item.GetItem()->setExpanded(true);
}

CTreeCursor CZyrTreePrjView::InsertRowItem(const CTreeCursor& parent)
{
    CZyrRecordset* rows = GetRecordset();
    if (rows->IsEOF())
        return {};
    const long key = RowKey(rows);
    const int kind = GetKindOfRecordset(rows);
    QString label;
    GetNodeText(label);
    const CTreeCursor item = parent.AddChild(label, kind);
    item.SetData(key);
    if (Has(kForceNeeds) || Has(kMeansNeeds))
        return item;
    if (Has(kEdgeRows)) {
        LoadNeeds(key, item, true);
        LoadNeeds(key, item, false);
        return item;
    }
    m_items.insert(Has(kStructureRows) ? RowKey(rows, 1) : key, item);
    return item;
}

void CZyrTreePrjView::LoadNeeds(long edgeKey, const CTreeCursor& edge, bool means)
{
    CZyrRecordset* needs = means ? m_pMeansNeedSet.get() : m_pForceNeedSet.get();
    if (!needs || !(means ? m_bShowMeansNeeds : m_bShowForceNeeds))
        return;
    const int mode = means ? kMeansNeeds : kForceNeeds;
    const bool edgeRows = Has(kEdgeRows);
    Set(kEdgeRows, false);
    Set(mode, true);
    CloseIfOpen(needs);
    needs->SetFilter(needs->GetSourceName() + u'.' + m_pEdgeSet->GetKeyColumn() + QStringLiteral(" = ") +
                     QString::number(edgeKey));
    needs->SetOrderBy(needs->GetKeyColumn());
    if (needs->Open()) {
        for (; !needs->IsEOF(); needs->MoveNextRow())
            InsertRowItem(edge);
        needs->Close();
    }
    Set(mode, false);
    Set(kEdgeRows, edgeRows);
}

void CZyrTreePrjView::InsertEdgeItem(const CTreeCursor& parent, const CTreeCursor& after, long edgeKey)
{
    Set(kEdgeRows, true);
    CloseIfOpen(m_pEdgeSet.get());
    m_pEdgeSet->SetKeyFilter(edgeKey);
    m_pEdgeSet->SetOrderBy(QString());
    if (m_pEdgeSet->Open() && !m_pEdgeSet->IsEOF()) {
        QString label;
        GetNodeText(label);
        const CTreeCursor item = parent.InsertItem(label, kEdgeKind, after, !after);
        item.SetData(edgeKey);
        LoadNeeds(edgeKey, item, true);
        LoadNeeds(edgeKey, item, false);
        Unhighlight(GetCurrentCursor());
        Highlight(item);
    }
    CloseIfOpen(m_pEdgeSet.get());
    Set(kEdgeRows, false);
}

CZyrRecordset* CZyrTreePrjView::GetRecordset()
{
    if (Has(kAddingEdge) || Has(kEdgeRows))
        return m_pEdgeSet.get();
    if (Has(kAddingProject) || Has(kStructureRows))
        return m_pStructureSet.get();
    if (Has(kForceNeeds))
        return m_pForceNeedSet.get();
    if (Has(kMeansNeeds))
        return m_pMeansNeedSet.get();
    return GetTreeRecordset();
}

int CZyrTreePrjView::GetKindOfRecordset(CZyrRecordset* pSet)
{
    if (pSet == m_pMeansNeedSet.get())
        return kMeansNeedKind;
    if (pSet == m_pForceNeedSet.get())
        return kForceNeedKind;
    if (pSet == m_pEdgeSet.get())
        return kEdgeKind;
    if (pSet == m_pStructureSet.get()) {
        if (!IsOwnTypeProject(pSet))
            return kProjectKind;
        m_bHasLinkedProjects = true;
        return kLinkedProjectKind;
    }
    return kRootKind;
}

int CZyrTreePrjView::GetNodeImage()
{
    return GetKindOfRecordset(GetRecordset());
}

void CZyrTreePrjView::GetNodeText(QString& out)
{
    CZyrRecordset* rows = GetRecordset();
    if (rows == m_pMeansNeedSet.get())
        GetMeansNeedLabel(out, rows);
    else if (rows == m_pForceNeedSet.get())
        GetForceNeedLabel(out, rows);
    else if (rows == m_pEdgeSet.get())
        GetEdgeLabel(out, rows);
    else
        GetProjectLabel(out, rows);
}

// ---- Items and keys.

bool CZyrTreePrjView::IsInsideKind(const CTreeCursor& item) const
{
    if (!m_bHasLinkedProjects)
        return false;
    for (CTreeCursor up = item; up; up = up.GetParent()) {
        if (up.GetImage() == kLinkedProjectKind)
            return true;
    }
    return false;
}

bool CZyrTreePrjView::CanEditItem()
{
    const CTreeCursor current = GetCurrentCursor();
    const int kind = current.GetImage();
    return current && (kind == kRootKind || IsProjectKind(kind) || kind == kEdgeKind);
}

long CZyrTreePrjView::GetItemKey(const CTreeCursor& item)
{
    return IsProjectKind(item.GetImage()) ? GetProjectKeyOfItem(item) : item.GetData();
}

long CZyrTreePrjView::GetProjectKeyOfItem(const CTreeCursor& item)
{
    if (!item)
        return 0;
    if (item.GetImage() == kRootKind)
        return item.GetData();
    if (!IsAnyProjectKind(item.GetImage()))
        return 0;
    CZyrRecordset* rows = m_pStructureSet.get();
    CloseIfOpen(rows);
    rows->SetKeyFilter(item.GetData());
    long key = 0;
    try {
        if (rows->Open() && !rows->IsEOF())
            key = RowKey(rows, 1);
    } catch (const CDBException& e) {
        // Asked also to enable commands: the command that needs the key does nothing without it.
        ZyrLogFailure("CZyrTreePrjView::GetProjectKeyOfItem", e);
        key = 0;
    }
    CloseIfOpen(rows);
    return key;
}

long CZyrTreePrjView::ParentProjectKey(const CTreeCursor& parent)
{
    return parent.GetItem() == topLevelItem(0) ? parent.GetData() : GetProjectKeyOfItem(parent);
}

bool CZyrTreePrjView::IsSameGroup(int kindA, int kindB)
{
    return (IsEdgeKind(kindA) && IsEdgeKind(kindB)) || (IsAnyProjectKind(kindA) && IsAnyProjectKind(kindB));
}

int CZyrTreePrjView::GroupPosition(const CTreeCursor& item)
{
    if (!item || !item.GetItem()->parent())
        return 0;
    QTreeWidgetItem* parent = item.GetItem()->parent();
    int position = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        const CTreeCursor sibling(parent->child(i), item.GetTree());
        if (IsSameGroup(sibling.GetImage(), item.GetImage()))
            ++position;
        if (sibling == item)
            return position;
    }
    return 0;
}

CTreeCursor CZyrTreePrjView::LastProjectChild(const CTreeCursor& parent) const
{
    return parent.GetLastChild(kProjectKind, kLinkedProjectKind);
}

// ---- Adding.

void CZyrTreePrjView::AddProject()
{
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
    const CTreeCursor parent = GetCurrentCursor();
    if (Has(kAddingEdge)) {
        QString* name = GetEdgeNameField(pSet);
        if (!name)
            return false;
        *name = label;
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
        if (column.member == member)
            return column.type == EZyrColumnType::Varchar ? column.length : -1;
    }
    for (const auto& lookup : rows.GetLookups()) {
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
        CloseIfOpen(rows);
        *rows->GetKeyMember() = current.GetData();
        if (unlink)
            UnlinkProject(current.GetData());
        else
            rows->Delete();
    } catch (const CDBException& e) {
        if (const QString text = ZyrErrorToShow("CZyrTreePrjView::DeleteNode", e); !text.isEmpty())
            ZyrWarn(text);
        return false;
    }
    RemoveCurrentNode();
    CloseFormsInOtherFrames();
    if (kind == kRootKind && topLevelItemCount() == 0)
        ZyrSendCommand(this, kCmdNew);
    return true;
}

// ---- Reordering.

bool CZyrTreePrjView::CanReorder()
{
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
    return CanReorder() && IsMovable(item, topLevelItem(0)) && parent && parent.GetItem() != topLevelItem(0);
}

bool CZyrTreePrjView::CanLevelDown()
{
    const CTreeCursor item = GetCurrentCursor();
    const CTreeCursor previous = item.GetPrevSibling();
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
    if (after.IsInsertLast()) {
        const CTreeCursor last =
            edge ? newParent.GetLastChild(kEdgeKind) : newParent.GetLastChild(kProjectKind, kLinkedProjectKind);
        afterKey = last.GetData();
        afterPosition = last ? GroupPosition(last) : 0;
    } else if (after && (!edge || IsEdgeKind(after.GetImage()))) {
        afterKey = after.GetData();
        afterPosition = GroupPosition(after);
    }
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
    const int projects = CTreeCursor(parent, this).CountChildren(kProjectKind, kLinkedProjectKind);
    if (parent->indexOfChild(item.GetItem()) != projects) {
        const bool expanded = item.GetItem()->isExpanded();
        parent->insertChild(projects, parent->takeChild(parent->indexOfChild(item.GetItem())));
        item.GetItem()->setExpanded(expanded);
        Highlight(item);
    }
}

// ---- The current item.

void CZyrTreePrjView::RefreshCurrentNode()
{
    const CTreeCursor current = GetCurrentCursor();
    const int kind = current.GetImage();
    if (kind == kEdgeKind)
        Set(kEdgeRows, true);
    else if (IsProjectKind(kind))
        Set(kStructureRows, true);
    CZyrTreeView::RefreshCurrentNode();
    if (kind == kEdgeKind && current) {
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
    const long key = kind == kEdgeKind ? current.GetData() : GetItemKey(current);
    request.m_strFilter = rows->GetSourceName() + u'.' + rows->GetKeyColumn() + u'=' + QString::number(key);
    OpenDocument(GetTemplateOfKind(kind), &request);
}

// ---- Marked items.

void CZyrTreePrjView::ApplyRelationToMarked(int relation)
{
    const std::vector<QTreeWidgetItem*> marked = CollectMarked();
    try {
        CZyrWaitCursor wait;
        for (size_t i = 0; i + 1 < marked.size(); ++i) {
            const CTreeCursor a(marked[i], this);
            const CTreeCursor b(marked[i + 1], this);
            CTreeCursor common;
            for (CTreeCursor up = a.GetParent(); up && !common; up = up.GetParent()) {
                for (CTreeCursor other = b.GetParent(); other; other = other.GetParent()) {
                    if (other == up) {
                        common = up;
                        break;
                    }
                }
            }
            if (!common && a.GetParent())
                common = a.GetRoot();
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
            default:
                RunRelaSelectNo(pairKind, differ, project, first, second);
                break;
            }
        }
    } catch (const CDBException& e) {
        if (const QString text = ZyrErrorToShow("CZyrTreePrjView::ApplyRelationToMarked", e); !text.isEmpty())
            ZyrWarn(text);
        return;
    }
    if (relation != kRemoveLinks)
        MarkAll(false);
    Reload();
}

// ---- Record navigation within the group.

CTreeCursor CZyrTreePrjView::FindInGroup(int command)
{
    const CTreeCursor current = GetCurrentCursor();
    if (!current)
        return {};
    const bool forward = command == kCmdRecordNext || command == kCmdRecordLast;
    const bool toEnd = command == kCmdRecordFirst || command == kCmdRecordLast;
    CTreeCursor found;
    for (CTreeCursor item = forward ? current.GetNextVisible() : current.GetPrevVisible(); item;
         item = forward ? item.GetNextVisible() : item.GetPrevVisible()) {
        if (item.GetImage() == current.GetImage() || IsSameGroup(item.GetImage(), current.GetImage())) {
            found = item;
            if (!toEnd)
                break;
        }
    }
    return found;
}

void CZyrTreePrjView::MoveRecord(int command)
{
    if (const CTreeCursor target = FindInGroup(command)) {
        Unhighlight(GetCurrentCursor());
        Highlight(target);
        scrollToItem(target.GetItem());
    }
}

// ---- Commands.

namespace {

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
        cmdUI.Enable(CountMarked() > 1);
        return true;
    }
    if (IsRecordCommand(id)) {
        cmdUI.Enable(!IsLocked() && FindInGroup(id));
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
