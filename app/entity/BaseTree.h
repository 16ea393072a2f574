#pragma once

#include "framework/ui/ZyrTreeView.h"

// The base of the product's trees over the framework tree: the tree lists the rows of its
// document's recordset.
class CBaseTree : public CZyrTreeView
{
public:
    CBaseTree();
};
