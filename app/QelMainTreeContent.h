#pragma once

#include "product/entity/QelTreeItem.h"
#include "product/entity/QelTreeSectionItems.h"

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

    // The node's groups of the registers' items, each filled by the registers that place items in it.
    virtual void AddNodeDataItems(QTreeWidgetItem* item, const QString& nodeKey, int designation);
    virtual void AddDispatcherItems(QTreeWidgetItem* item, const SQelTreeBranchKey& node);
    // The chapters of the plan under the item, as the plan module contributes them.
    virtual void AddPlanChapters(QTreeWidgetItem* item, const QString& planKey);
    virtual void AddNodeBranches(QTreeWidgetItem* nodeItem, const QString& nodeKey, bool isOwnNode, int designation);
    // Opens what the item stands for; result set to 1 when a template was run.
    virtual void OpenTreeItem(QTreeWidgetItem* item, long* pResult);
    virtual void FillMainTree(CMainTreeView* treeView, QTreeWidgetItem* rootItem);

    void OpenTemplateFromTree(int nTemplateId, long* pResult);
    // The template that an item with this item data opens; 0 when none.
    static int GetItemTemplate(long nItemData);

private:
    // What the modules' places below a node are filled for.
    SQelTreeBranchKey NodeBranchKey(const QString& nodeKey, int designation) const;
    // The group with the section's items the node shows; none (null) when it shows none.
    static QTreeWidgetItem* AddSection(QTreeWidgetItem* parent, const QString& caption, EQelTreeSection section,
                                       const SQelTreeBranchKey& node, long id = 0);

    const CQelClientVersion& m_edition;
    CMainTreeView* m_pTreeView = nullptr;
};
