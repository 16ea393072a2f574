/*
 * Joins the main tree to the modules that fill it: a place maps to one function, and filling a
 * place without one leaves the item as it was.
 */
#include "product/entity/QelTreeBranches.h"

#include "framework/util/ZyrRegistry.h"

namespace {

CZyrRegistry<int, CQelTreeBranch>& Branches()
{
    static CZyrRegistry<int, CQelTreeBranch> branches(QStringLiteral("větve hlavního stromu"));
    return branches;
}

} // namespace

void QelRegisterTreeBranch(EQelTreeBranch place, CQelTreeBranch branch)
{
    Branches().Register(place, std::move(branch));
}

void QelFillTreeBranch(EQelTreeBranch place, QTreeWidgetItem* item, const SQelTreeBranchKey& at)
{
    if (const CQelTreeBranch branch = Branches().Find(place))
        branch(item, at);
}
