#pragma once

#include "measures/tree/view/OpaKpTree.h"
#include "measures/view/MeasuresTemplateIds.h"

// The solution of a simulated emergency event as the tree of its project network.
class COpaUdalSimTree : public COpaKpTree
{
public:
    COpaUdalSimTree() : COpaKpTree(kTplOpaKpFormSim, kTplOpaKpSlozkaFormSim, kTplOpaKpUkolFormSim, true) {}
};
