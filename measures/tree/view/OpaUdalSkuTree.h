#pragma once

#include "measures/tree/view/OpaKpTree.h"
#include "measures/view/MeasuresTemplateIds.h"

// The solution of a real emergency event as the tree of its project network.
class COpaUdalSkuTree : public COpaKpTree
{
public:
    COpaUdalSkuTree() : COpaKpTree(kTplOpaKpFormSku, kTplOpaKpSlozkaFormSku, kTplOpaKpUkolFormSku, true) {}
};
