/*
 * Passes null to the framework tree's constructor and adds no state.
 */
#include "app/entity/BaseTree.h"

CBaseTree::CBaseTree() : CZyrTreeView(nullptr) {}
