/*
 * Builds the tree of a project network from database rows and turns its items back into keys.
 * PrepareTree creates the recordsets and tries them; ClearAndReload then inserts the root and
 * expands project after project through ExpandNode, where InsertRowItem makes an item of the
 * current row and LoadNeeds adds the requirements under an edge. The bits in m_nModes tell
 * GetRecordset which set supplies the row, its kind and its label, so a loop sets its bit before
 * reading and clears it afterwards. A sub-project's item stores the key of its structure row, not
 * of the project; GetProjectKeyOfItem finds the project by a query.
 */
#include "measures/tree/view/ZyrTreePrjView.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "measures/tree/view/ZyrTreePrjViewPrivate.h"
#include "product/entity/ZyrIcons.h"

namespace {

using ZyrTreePrjPrivate::CloseIfOpen;
using ZyrTreePrjPrivate::IsAnyProjectKind;
using ZyrTreePrjPrivate::IsEdgeKind;

// Field 0 is read as the row's own key and, in structure rows, field 1 as the key of the child
// project.
long RowKey(CZyrRecordset* rows, int field = 0)
{
    return CZyrRecordset::TextToLong(rows->GetFieldText(field, true));
}

// The rows of the parent, without those whose order is 0 or less, in their order.
void FilterChildren(CZyrRecordset* rows, const QString& column, long key)
{
    // One set serves the whole load, so it is closed before its filter changes and the next Open
    // reads the children of the new key. For key 42 the condition ends in " = 42".
    CloseIfOpen(rows);
    rows->SetFilter(rows->GetSourceName() + u'.' + column + QStringLiteral(" = ") + QString::number(key));
    // Cleared first, so that a set without an order column does not keep the order of an earlier
    // use.
    rows->SetOrderBy(QString());
    if (rows->HasOrderColumn()) {
        rows->AddFilter(rows->GetOrderColumn() + QStringLiteral(" > 0"));
        rows->SetOrderBy(rows->GetOrderColumn());
    }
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
    // With no details the result is null, and PrepareTree returns false.
    return details.empty() ? nullptr : details[0]->CreateSameClass(GetTreeRecordset()->GetDatabase());
}

std::unique_ptr<CZyrRecordset> CZyrTreePrjView::CreateEdgeSet()
{
    const auto& details = GetTreeRecordset()->GetDetails();
    // Index 1 is read, so fewer than two details give null and PrepareTree returns false.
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

// The open is a trial: a query that cannot run is reported during preparation instead of in the
// middle of a load. On success the set is left closed for the filtered opens that follow.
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

// "T.A" and "B" give "T.A,B"; an empty second list adds no comma.
QString JoinColumns(QString columns, const QString& more)
{
    if (!more.isEmpty())
        columns += u',' + more;
    return columns;
}

} // namespace

bool CZyrTreePrjView::PrepareTree(CZyrRecordset* pSet)
{
    // The member is assigned before the tests because GetStructureParentColumn reads
    // m_pStructureSet by default.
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

    // Requirements are optional: a null set is accepted here and LoadNeeds then adds nothing for
    // it. A set that does exist must open, or the whole preparation fails.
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
    // Both second sets are made before the base class continues, because PrepareNodeRecordset
    // works on them.
    m_pSecondEdgeSet = m_pEdgeSet->CreateSameClass(pSet->GetDatabase());
    return CZyrTreeView::PrepareTree(pSet);
}

bool CZyrTreePrjView::PrepareNodeRecordset(CZyrRecordset* pSet)
{
    if (!PrepareRootSet(pSet) || !PrepareSecondStructureSet(m_pSecondStructureSet.get()) ||
        !PrepareSecondEdgeSet(m_pSecondEdgeSet.get()))
        return false;
    // Another trial open, but a database exception is not caught here and goes on to the caller.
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
    // With no bit set GetRecordset returns the root recordset, which the first InsertRowItem has
    // to read.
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
        // The network is walked breadth first, since ExpandNode appends the sub-projects it finds.
        // If the root has projects 2 and 3 and project 2 has 4, the queue goes from 2, 3 to 3, 4
        // and then to 4.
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

// Sub-projects are inserted before edges, so they stand first under their project. The parent item
// must already be in m_items; a key without an item is skipped.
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
            // This is the key under which InsertRowItem has just filed the item, so the later
            // ExpandNode finds it.
            m_queue.push_back(RowKey(m_pStructureSet.get(), 1));
        }
        m_pStructureSet->Close();
    }
    // This bit must be off before the edges load: LoadNeeds switches kEdgeRows off for its own
    // rows, and GetRecordset would then choose the structure set ahead of a requirement set.
    Set(kStructureRows, false);
    Set(kEdgeRows, true);
    FilterChildren(m_pEdgeSet.get(), m_pEdgeSet->GetGroupColumn(), projectKey);
    if (m_pEdgeSet->Open()) {
        for (; !m_pEdgeSet->IsEOF(); m_pEdgeSet->MoveNextRow())
            InsertRowItem(item);
        m_pEdgeSet->Close();
    }
    Set(kEdgeRows, false);
    // Only the root is opened here, so its direct children show after a load.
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
    // Requirements are leaves: they load nothing below them and are not filed in m_items.
    if (Has(kForceNeeds) || Has(kMeansNeeds))
        return item;
    if (Has(kEdgeRows)) {
        LoadNeeds(key, item, true);
        LoadNeeds(key, item, false);
        return item;
    }
    // ExpandNode looks parents up by project key, so a structure row is filed under its child
    // project. For structure row 12 that points to project 40, the item holds 12 and the map entry
    // is 40.
    m_items.insert(Has(kStructureRows) ? RowKey(rows, 1) : key, item);
    return item;
}

// Can run inside the edge loop of ExpandNode. GetRecordset tests kEdgeRows before the requirement
// bits, so that bit is switched off while the requirements are read and then put back as it was;
// otherwise the new items would take the edge's key and label.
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

// Reads the single edge by its key and inserts nothing if the row is gone. The requirements come
// with it, and the highlight moves to the new item.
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
    // The order of the tests is a priority: edges win over structure rows, and both win over
    // requirements. Whoever sets a requirement bit must therefore clear the other two kinds first.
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
    // The kind follows from which member the pointer equals, so pSet has to be one of this tree's
    // own sets; any other counts as the root.
    if (pSet == m_pMeansNeedSet.get())
        return kMeansNeedKind;
    if (pSet == m_pForceNeedSet.get())
        return kForceNeedKind;
    if (pSet == m_pEdgeSet.get())
        return kEdgeKind;
    if (pSet == m_pStructureSet.get()) {
        if (!IsOwnTypeProject(pSet))
            return kProjectKind;
        // Remembered for IsInsideKind, which climbs the ancestors only after a linked project has
        // been met.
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
    // This refilters and closes the same set that ExpandNode walks, so it must not be called while
    // structure rows are being read.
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
    // The root item holds its project key directly; a sub-project's key has to be looked up
    // through its structure row.
    return parent.GetItem() == topLevelItem(0) ? parent.GetData() : GetProjectKeyOfItem(parent);
}

bool CZyrTreePrjView::IsSameGroup(int kindA, int kindB)
{
    // Own and linked projects form one group, so they are counted together.
    return (IsEdgeKind(kindA) && IsEdgeKind(kindB)) || (IsAnyProjectKind(kindA) && IsAnyProjectKind(kindB));
}

// Siblings of the other group are passed over: among project, edge, project, edge, the last edge
// has position 2. The root has no parent and gives 0.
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
