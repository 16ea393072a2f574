#pragma once

#include "framework/ui/trees/ZyrTreeView.h"

#include <QHash>
#include <deque>
#include <memory>

// The tree of one project network: the root project, its sub-projects through the structure
// table, the edges (tasks) of every project and under each edge its means and force
// requirements. The whole network loads at once; sub-projects and edges are added by typing
// their names, deleted, reordered within their group or moved a level, and marked items take a
// relation change pair by pair. What the rows are, what the labels say and what the plan commands
// do comes from a derived tree.
class CZyrTreePrjView : public CZyrTreeView
{
public:
    // Item kinds, which are the items' images.
    static constexpr int kRootKind = 3;
    static constexpr int kNewEdgeKind = 5;
    static constexpr int kEdgeKind = 7;
    static constexpr int kForceNeedKind = 8;
    static constexpr int kMeansNeedKind = 9;
    static constexpr int kProjectKind = 15;
    static constexpr int kLinkedProjectKind = 16;
    static constexpr int kNewProjectKind = 17;
    static constexpr int kRowsetSize = 50;

    // The relation changes over marked items.
    enum ERelation
    {
        kSerial = 0,
        kSameStart = 1,
        kSameEnd = 2,
        kRemoveLinks = 3,
    };

    CZyrTreePrjView();
    ~CZyrTreePrjView() override;

    // ---- The network's operations, filled by a derived tree.
    // The structure and edge rows: by default the root recordset's first and second detail.
    virtual std::unique_ptr<CZyrRecordset> CreateStructureSet();
    virtual std::unique_ptr<CZyrRecordset> CreateEdgeSet();
    // The structure rows' parent project column and member; the recordset's parent by default.
    virtual QString GetStructureParentColumn();
    virtual long* GetStructureParentMember(CZyrRecordset* pSet);
    virtual std::unique_ptr<CZyrRecordset> CreateForceNeedSet() { return nullptr; }
    virtual std::unique_ptr<CZyrRecordset> CreateMeansNeedSet() { return nullptr; }
    virtual bool IsOwnTypeProject(CZyrRecordset*) { return false; }
    virtual bool PrepareStructureSet(CZyrRecordset*) { return true; }
    virtual bool PrepareEdgeSet(CZyrRecordset*) { return true; }
    virtual bool PrepareForceNeedSet(CZyrRecordset*) { return true; }
    virtual bool PrepareMeansNeedSet(CZyrRecordset*) { return true; }
    // An edge made outside the tree, shown after the item (none: first under the parent).
    virtual void InsertEdgeItem(const CTreeCursor& parent, const CTreeCursor& after, long edgeKey);
    // Pair kind (2 for an edge first plus 1 for an edge second), whether the parents differ, the
    // common project and the two keys; a failure raises a database error.
    virtual void RunRelaEnd(int, bool, long, long, long) {}
    virtual void RunRelaBegin(int, bool, long, long, long) {}
    virtual void RunRelaSerial(int, bool, long, long, long) {}
    virtual void RunRelaSelectNo(int, bool, long, long, long) {}
    virtual void ApplyRelationToMarked(int relation);
    virtual void RemoveProjectLinks() {}
    // Removes the link of a linked project (its structure row) from the tree's network; a
    // failure raises a database error.
    virtual void UnlinkProject(long) {}
    virtual void ShowLinkOverview() {}
    virtual void CheckLinks() {}
    virtual void ComputePlans() {}
    // The plan command's id opens its plan.
    virtual void ShowPlan(int) {}
    // The plan and link commands of the tree while it is not locked.
    virtual bool CanRunPlanCommand(int) { return !IsLocked(); }
    // Old parent project, row key, its position, new parent project, the row to follow (0: none)
    // and its position, one level down.
    virtual bool RunStructLevelChange(long, long, long, long, long, long, bool) { return false; }
    virtual bool RunEdgeLevelChange(long, long, long, long, long, long, bool) { return false; }
    virtual bool RunStructSwap(long keyA, long positionA, long keyB, long positionB);
    virtual bool RunEdgeSwap(long keyA, long positionA, long keyB, long positionB);
    virtual void GetProjectLabel(QString& out, CZyrRecordset*) { out.clear(); }
    virtual void GetEdgeLabel(QString& out, CZyrRecordset*) { out.clear(); }
    virtual void GetForceNeedLabel(QString& out, CZyrRecordset*) { out.clear(); }
    virtual void GetMeansNeedLabel(QString& out, CZyrRecordset*) { out.clear(); }
    // The members that receive a typed name.
    virtual QString* GetRootNameField(CZyrRecordset*) { return nullptr; }
    virtual QString* GetProjectNameField(CZyrRecordset*) { return nullptr; }
    virtual QString* GetEdgeNameField(CZyrRecordset*) { return nullptr; }
    // Column lists fetched besides the framework's, for the labels.
    virtual QString GetStructureFetchColumns() { return QString(); }
    virtual QString GetEdgeFetchColumns() { return QString(); }
    virtual QString GetForceNeedFetchColumns() { return QString(); }
    virtual QString GetMeansNeedFetchColumns() { return QString(); }
    virtual QString GetProjectNameColumn() { return QString(); }
    virtual QString GetEdgeNameColumn() { return QString(); }
    virtual bool PrepareSecondEdgeSet(CZyrRecordset*) { return true; }
    virtual bool PrepareSecondStructureSet(CZyrRecordset*) { return true; }
    virtual bool PrepareRootSet(CZyrRecordset*) { return true; }
    virtual bool AcceptNewProject(QString&, CZyrRecordset*) { return true; }
    virtual bool AcceptNewEdge(QString&, CZyrRecordset*) { return true; }
    virtual void AddProject();
    virtual void AddEdge();
    virtual bool CanAddProject() { return m_bAllowNewProjects; }
    virtual bool CanAddEdge() { return m_bAllowNewEdges; }

    // ---- Settings and helpers.
    void SetProjectTemplate(int id) { m_nProjectTemplate = id; }
    void SetEdgeTemplate(int id) { m_nEdgeTemplate = id; }
    void SetLinkedProjectTemplate(int id) { m_nLinkedTemplate = id; }
    void SetRootTemplate(int id)
    {
        SetNodeTemplate(id);
        m_nRootTemplate = id;
    }
    CZyrRecordset* GetStructureSet() const { return m_pStructureSet.get(); }
    CZyrRecordset* GetEdgeSet() const { return m_pEdgeSet.get(); }
    CZyrRecordset* GetForceNeedSet() const { return m_pForceNeedSet.get(); }
    CZyrRecordset* GetMeansNeedSet() const { return m_pMeansNeedSet.get(); }
    // The item or an ancestor is a linked project.
    bool IsInsideKind(const CTreeCursor& item) const;
    // The current item is the root, a sub-project or an edge.
    bool CanEditItem();
    static bool IsProjectKind(int kind) { return kind == kProjectKind || kind == kLinkedProjectKind; }
    // The project key for sub-projects, else the item's key.
    long GetItemKey(const CTreeCursor& item);
    // The root's key, the child project of a sub-project's structure row; 0 when unreadable.
    long GetProjectKeyOfItem(const CTreeCursor& item);
    // The item of the group of the item from which the record command moves, in visible order.
    CTreeCursor FindInGroup(const CTreeCursor& from, int command);
    // A form of a task moves to the tree's next task, a form of a procedure to its next procedure.
    CTreeCursor FindFormMoveTarget(int nCommand, long shownKey) override;
    long GetFormKeyOfNode(const CTreeCursor& node) override;

    // ---- The framework tree's operations.
    bool PrepareTree(CZyrRecordset* pSet) override;
    bool PrepareNodeRecordset(CZyrRecordset* pSet) override;
    void ClearAndReload() override;
    CZyrRecordset* GetNewRowRecordset() override;
    CZyrRecordset* GetRowRecordset() override { return GetRecordset(); }
    int GetNodeImage() override;
    void GetNodeText(QString& out) override;
    int GetChildImage(int) override;
    CTreeCursor GetInsertAfter(const CTreeCursor& parent) override;
    bool InsertFirst() override;
    bool PrepareNewNode(QString& label, CZyrRecordset* pSet) override;
    bool FillNewNodeRecord(const QString& label, CZyrRecordset* pSet) override;
    QString GetLabelColumn() override;
    int GetLabelMaxLength() override;
    void AfterLabelEdit() override;
    bool IsLocked() override;
    bool DeleteNode() override;
    bool CanReorder() override;
    bool CanMoveUp() override;
    bool CanMoveDown() override;
    bool CanLevelUp() override;
    bool CanLevelDown() override;
    void LevelUp() override;
    CTreeCursor GetChildInsertPosition() override;
    bool RunOrderDownUp(const CTreeCursor& a, const CTreeCursor& b) override;
    bool RunOrderLeftRight(const CTreeCursor& node, const CTreeCursor& newParent, const CTreeCursor& after,
                           bool bDown) override;
    void RefreshCurrentNode() override;
    bool HasSelectableCurrent() override;
    void OpenCurrentNode() override;
    bool CanCopyToMemory() override { return CanEditItem(); }
    bool CanPasteFromMemory() override { return CanEditItem(); }
    QIcon GetImageIcon(int image) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    // The recordset of the current mode.
    CZyrRecordset* GetRecordset();
    int GetKindOfRecordset(CZyrRecordset* pSet);
    int GetTemplateOfKind(int kind) const;

private:
    enum EMode
    {
        kNone = 0,
        kAddingEdge = 1,
        kEdgeRows = 2,
        kAddingProject = 4,
        kStructureRows = 8,
        kForceNeeds = 16,
        kMeansNeeds = 32,
    };

    void PrepareDetail(CZyrRecordset* pSet, const QString& columns);
    // Drops the unused lookups and tries the recordset once.
    static bool OpenPrepared(CZyrRecordset* pSet);
    void ExpandNode(long projectKey);
    CTreeCursor InsertRowItem(const CTreeCursor& parent);
    void LoadNeeds(long edgeKey, const CTreeCursor& edge, bool means);
    bool Has(int mode) const { return (m_nModes & mode) != 0; }
    void Set(int mode, bool on) { m_nModes = on ? (m_nModes | mode) : (m_nModes & ~mode); }
    // The 1-based place among the siblings of the item's group; 0 for no item.
    static int GroupPosition(const CTreeCursor& item);
    static bool IsSameGroup(int kindA, int kindB);
    CTreeCursor LastProjectChild(const CTreeCursor& parent) const;
    // The item's parent project key (the root's key or the parent's structure row's child).
    long ParentProjectKey(const CTreeCursor& parent);
    void MoveRecord(int command);

    std::unique_ptr<CZyrRecordset> m_pStructureSet;
    std::unique_ptr<CZyrRecordset> m_pEdgeSet;
    std::unique_ptr<CZyrRecordset> m_pForceNeedSet;
    std::unique_ptr<CZyrRecordset> m_pMeansNeedSet;
    std::unique_ptr<CZyrRecordset> m_pSecondStructureSet;
    std::unique_ptr<CZyrRecordset> m_pSecondEdgeSet;
    int m_nModes = kNone;
    bool m_bShowForceNeeds = true;
    bool m_bShowMeansNeeds = true;
    bool m_bAllowNewProjects = true;
    bool m_bAllowNewEdges = true;
    bool m_bHasLinkedProjects = false;
    int m_nRootTemplate = 0;
    int m_nProjectTemplate = 0;
    int m_nEdgeTemplate = 0;
    int m_nLinkedTemplate = 0;
    // While the tree fills: the items of the project keys and the projects still to expand.
    QHash<long, CTreeCursor> m_items;
    std::deque<long> m_queue;
};
