#pragma once

#include "app/entity/CodeListList.h"
#include "app/entity/EntityList.h"
#include "maps/engine/RsMapZakrSkup.h"

// The drawing groups of a node by name.
class CMapZakrSkupList : public CEntityList<CRsMapZakrSkup, CCodeListList>
{
public:
    CMapZakrSkupList();
};
