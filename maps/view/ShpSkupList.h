#pragma once

#include "app/entity/CodeListList.h"
#include "app/entity/EntityList.h"
#include "maps/engine/RsShpSkup.h"

// The groups of map objects of a node.
class CShpSkupList : public CEntityList<CRsShpSkup, CCodeListList>
{
public:
    CShpSkupList();
};
