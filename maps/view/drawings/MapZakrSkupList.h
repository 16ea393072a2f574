#pragma once

#include "maps/engine/drawings/RsMapZakrSkup.h"
#include "product/entity/CodeListList.h"
#include "product/entity/EntityList.h"

// The drawing groups of a node by name.
class CMapZakrSkupList : public CEntityList<CRsMapZakrSkup, CCodeListList>
{
public:
    CMapZakrSkupList();
};
