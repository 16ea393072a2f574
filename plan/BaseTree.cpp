/*
 * Constructs the tree by handing its CZyrTreeView base a null pointer.
 */
#include "plan/BaseTree.h"

CBaseTree::CBaseTree() : CZyrTreeView(nullptr) {}
