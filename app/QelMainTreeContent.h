#pragma once

#include "product/core/QelShellApp.h"

#include <QString>

class CMainTreeView;
class CQelClientVersion;
class QTreeWidgetItem;

// The content of the main navigation tree for the edition: its branches per node and kind of
// node, and the templates its items open.
class CQelMainTreeContent
{
public:
    explicit CQelMainTreeContent(const CQelClientVersion& edition) : m_edition(edition) {}
    virtual ~CQelMainTreeContent() = default;

    virtual void AddStockYearItems(QTreeWidgetItem* item, const QString& nodeKey);
    virtual void AddStockItems(QTreeWidgetItem* item, const QString& nodeKey, int designation);
    virtual void AddZukaStockItems(QTreeWidgetItem* item, const QString& nodeKey, int designation);
    virtual void AddResourceItems(QTreeWidgetItem* item, int designation);
    virtual void AddSolverItems(QTreeWidgetItem* item, const QString& nodeKey);
    virtual void AddProcessorBaseItems(QTreeWidgetItem* item, const QString& processorKey);
    virtual void AddCatalogueItems(QTreeWidgetItem* item, int designation);
    virtual void AddPremisesItems(QTreeWidgetItem* item, int designation);
    virtual void AddCodeListItems(QTreeWidgetItem* item);
    virtual void AddNodeDataItems(QTreeWidgetItem* item, const QString& nodeKey, int designation);
    virtual void AddMessageItems(QTreeWidgetItem* item);
    virtual void AddDispatcherItems(QTreeWidgetItem* item);
    virtual void AddZepoItems(QTreeWidgetItem* item);
    virtual void AddBortekItems(QTreeWidgetItem* item);
    virtual void AddReferenceCatalogueItems(QTreeWidgetItem* item);
    virtual void AddPlanTextItem(QTreeWidgetItem* item, const QString& planKey);
    // The chapters of the plan under the item (AddPlanChapterItems).
    virtual void AddPlanChapters(QTreeWidgetItem* item, const QString& planKey);
    virtual void AddPlanItems(QTreeWidgetItem* item, const QString& processorKey);
    virtual void AddProcessorItems(QTreeWidgetItem* item, const QString& nodeKey);
    virtual void AddNodeBranches(QTreeWidgetItem* nodeItem, const QString& nodeKey, bool isOwnNode, int designation);
    // Opens what the item stands for; result set to 1 when a template was run.
    virtual void OpenTreeItem(QTreeWidgetItem* item, long* pResult);
    virtual void FillMainTree(CMainTreeView* treeView, QTreeWidgetItem* rootItem);

    void OpenTemplateFromTree(int nTemplateId, long* pResult);
    // Each chapter of the plan below its parent's item, or below the plan's item when its parent comes later in key
    // order or lies elsewhere; a chapter item holds kTreeChapterDataBase plus its key.
    static void AddPlanChapterItems(QTreeWidgetItem* planItem, long planKey);
    // The template that an item with this item data opens; 0 when none.
    static int GetItemTemplate(long nItemData);

private:
    const CQelClientVersion& m_edition;
    CMainTreeView* m_pTreeView = nullptr;
};

// The kinds of main-tree items, which are also their image indices.
enum EQelTreeKind
{
    kTreeRoot = 0,
    kTreeProcessor = 1,
    kTreePlan = 2,
    kTreeRegister = 3,
    kTreeFolder = 4,
    kTreeWizard = 5,
    kTreeEditionBranch = 6,
    kTreeGroup = 8,
    kTreeOwnNode = 9,
    kTreeChapter = 11,
    kTreeChapterItem = 12,
    kTreeDocuments = 13,
    kTreeOtherNode = 14,
    kTreePlanning = 16,
    kTreeSolver = 17,
    kTreeSimulatedEvents = 18,
    kTreeRealEvents = 19,
    kTreeSolvers = 20,
    kTreeCodeList = 21,
};

// Chapter items carry this offset plus the chapter key as their item data.
inline constexpr long kTreeChapterDataBase = 25000;

// An item appended as the last child of the parent, with its kind and item data.
QTreeWidgetItem* QelAddTreeItem(QTreeWidgetItem* parent, const QString& caption, int kind, long data = 0);
int QelTreeItemKind(const QTreeWidgetItem* item);
// The parts of the item and its ancestors that the context reads, the item first.
QList<CQelShellContext::CTreeItem> QelTreeItemChain(const QTreeWidgetItem* item);
long QelTreeItemData(const QTreeWidgetItem* item);
