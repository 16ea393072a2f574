#pragma once

#include "maps/engine/objects/RsShpSkup.h"
#include "product/entity/CodeListList.h"
#include "product/entity/EntityList.h"

// The groups of map objects of a node.
class CShpSkupList : public CEntityList<CRsShpSkup, CCodeListList>
{
public:
    CShpSkupList();
};
