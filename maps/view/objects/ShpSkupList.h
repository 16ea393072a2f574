#pragma once

#include "mapengine/objects/RsShpSkup.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The groups of map objects of a node.
class CShpSkupList : public CEntityList<CRsShpSkup, CCodeListList>
{
public:
    CShpSkupList();
};
