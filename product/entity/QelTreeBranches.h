#pragma once

#include <functional>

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
};

using CQelTreeBranch = std::function<void(QTreeWidgetItem* item, long key)>;

// A place is registered once: a second registration throws, naming both registrants, and the first stands.
void QelRegisterTreeBranch(EQelTreeBranch place, CQelTreeBranch branch);
// Lets the place's module fill the item (its children, or the chapter label its text); nothing while no module has
// registered the place. A branch that cannot read its rows throws the database's error, so that the tree that fills
// shows the failure once and keeps what was read.
void QelFillTreeBranch(EQelTreeBranch place, QTreeWidgetItem* item, long key);
