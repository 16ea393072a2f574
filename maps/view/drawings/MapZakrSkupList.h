#pragma once

#include "mapengine/drawings/RsMapZakrSkup.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The drawing groups of a node by name.
class CMapZakrSkupList : public CEntityList<CRsMapZakrSkup, CCodeListList>
{
public:
    CMapZakrSkupList();
};
