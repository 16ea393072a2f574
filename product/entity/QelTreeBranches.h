#pragma once

#include <functional>

class CQelClientVersion;
class QTreeWidgetItem;

// The places of the main tree whose items a module contributes, by the module's entry point.
enum EQelTreeBranch : int
{
    // Below a processor's "Dokumenty" item: its plan documents, in their user folders; the key is the processor's.
    kBranchProcessorDocuments = 1,
    // Below a plan's item: its chapters; the key is the plan's.
    kBranchPlanChapters = 2,
    // The chapter item's own label, read again; the key is the chapter's.
    kBranchChapterLabel = 3,
    // Below a node's stock group of a store or material-reserve node: its registers, document kinds and code lists.
    kBranchStock = 4,
    // Below a stock document kind's item: the years of the node's documents of the kind, on the own node only.
    kBranchStockYears = 5,
    // Below a node's stock group of a logistics node: the headquarters' or the branch's registers.
    kBranchZukaStock = 6,
    // Below the node's "Zepo", "Bortek" and "Referenční katalogy" items: their import, check and export groups.
    kBranchZepo = 7,
    kBranchBortek = 8,
    kBranchReferenceCatalogues = 9,
    // Below the node's planning and solving items: its processors and solvers, each with its items.
    kBranchProcessors = 10,
    kBranchSolvers = 11,
};

// What a place is filled for: the key of the row its item stands for (node, processor, plan or chapter) and, below a
// node, the node's designation and the edition the tree shows (null at the places that do not depend on it).
struct SQelTreeBranchKey
{
    long key = 0;
    int designation = 0;
    const CQelClientVersion* edition = nullptr;
};

using CQelTreeBranch = std::function<void(QTreeWidgetItem* item, const SQelTreeBranchKey& at)>;

// A place is registered once: a second registration throws, naming both registrants, and the first stands.
void QelRegisterTreeBranch(EQelTreeBranch place, CQelTreeBranch branch);
// Lets the place's module fill the item (its children, or the chapter label its text); nothing while no module has
// registered the place. A branch that cannot read its rows throws the database's error, so that the tree that fills
// shows the failure once and keeps what was read.
void QelFillTreeBranch(EQelTreeBranch place, QTreeWidgetItem* item, const SQelTreeBranchKey& at);
