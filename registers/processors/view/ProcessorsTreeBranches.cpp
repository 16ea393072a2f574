/*
 * Fills the main tree's places for a node's processors and solvers. Both branch functions pass
 * their class, columns and item kind to one shared reader, which adds an item for each row and
 * calls back a lambda that hangs the child items under it. The node's key selects the rows, and
 * its edition decides how many children follow.
 */
#include "registers/processors/view/ProcessorsTreeBranches.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelTreeItemIds.h"
#include "product/entity/QelTreeBranches.h"
#include "product/entity/QelTreeItem.h"
#include "registers/processors/view/ProcessorsTreeItemIds.h"

#include <QTreeWidgetItem>
#include <functional>

namespace {

// One item per row of the node, "NazOrg" followed by ", " and the own name, each with its items. The rows are read
// by the class as registered, so that where it stands in as none (a database without the register's tables) none
// are. A failed read is thrown to the tree's fill, which shows it once.
void AddOwnerItems(QTreeWidgetItem* parent, const QString& className, const QString& nameColumn,
                   const QString& orderColumn, const QString& table, long node, int kind,
                   const std::function<void(QTreeWidgetItem*, long)>& addChildren)
{
    CQelShellApp* app = QelGetShellApp();
    const std::unique_ptr<CZyrRecordset> set = ZyrCreateRecordsetOfClass(className, app ? app->GetDatabase() : nullptr);
    if (!set)
        return;
    set->SetMultiFetch(10, QStringLiteral("NazOrg, ") + nameColumn);
    // The own order number leads and the names only break ties, as in "PorZpr, NazOrg, NazZpr".
    set->SetSort(orderColumn + QStringLiteral(", NazOrg, ") + nameColumn);
    // The node column is qualified by the table: for processors of node 5 the filter reads
    // "Zpr.nUzlu = 5".
    set->SetFilter(table + QStringLiteral(".nUzlu = ") + QString::number(node));
    set->OpenOrThrow();
    while (!set->IsEOF()) {
        QString caption = set->GetFieldTextByName(QStringLiteral("NazOrg"), true, true);
        const QString name = set->GetFieldTextByName(nameColumn, true, true);
        // An empty own name leaves the organisation's name alone, without a trailing comma.
        if (!name.isEmpty())
            caption += QStringLiteral(", ") + name;
        // Field 0 is taken as the row's key, so the recordset class must keep its key as the first
        // column; otherwise the items would carry wrong keys.
        const long key = set->GetFieldText(0, true, true).toLong();
        addChildren(QelAddTreeItem(parent, caption, kind, key), key);
        set->MoveNextRow();
    }
    set->Close();
}

void AddProcessorItems(QTreeWidgetItem* item, const SQelTreeBranchKey& node)
{
    // Read before the rows and captured by value, so the lambda does not depend on the node. The
    // edition is dereferenced unchecked and must be set.
    const bool tpkv = node.edition->IsTpkvEdition();
    AddOwnerItems(item, QStringLiteral("CRsZpr"), QStringLiteral("NazZpr"), QStringLiteral("PorZpr"),
                  QStringLiteral("Zpr"), node.key, kTreeProcessor, [tpkv](QTreeWidgetItem* processor, long key) {
                      QelAddOpeningTreeItem(processor, kItemZpracovatel, kTreeRegister);
                      if (tpkv)
                          return;
                      QelAddOpeningTreeItems(processor, {{kItemOhrozeni, kTreeRegister},
                                                         {kItemOpatreni, kTreeRegister},
                                                         {kItemProveditelnostOpatreni, kTreeRegister}});
                      // The documents item is created first because it is the parent that the
                      // other branch fills. That branch gets the processor's key, not the node's.
                      QelFillTreeBranch(kBranchProcessorDocuments,
                                        QelAddOpeningTreeItem(processor, kItemDokumenty, kTreeDocuments), {.key = key});
                  });
}

void AddSolverItems(QTreeWidgetItem* item, const SQelTreeBranchKey& node)
{
    const bool tpkv = node.edition->IsTpkvEdition();
    // The lambda leaves the key unnamed because a solver's children are the same fixed items for
    // every solver of the edition.
    AddOwnerItems(item, QStringLiteral("CRsRes"), QStringLiteral("NazRes"), QStringLiteral("PorRes"),
                  QStringLiteral("Res"), node.key, kTreeSolver, [tpkv](QTreeWidgetItem* solver, long) {
                      QelAddOpeningTreeItem(solver, kItemResitel, kTreeRegister);
                      if (!tpkv) {
                          QelAddOpeningTreeItems(
                              solver, {{kItemSimulovaneMU, kTreeSimulatedEvents}, {kItemSkutecneMU, kTreeRealEvents}});
                      }
                  });
}

} // namespace

void QelRegisterProcessorsTreeBranches()
{
    QelRegisterTreeBranch(kBranchProcessors, AddProcessorItems);
    QelRegisterTreeBranch(kBranchSolvers, AddSolverItems);
}
