#pragma once

#include "app/entity/CodeListList.h"
#include "app/entity/EntityList.h"
#include "maps/RsMapObr.h"

// The map icons of a node by name, with their hot spots.
class CMapObrList : public CEntityList<CRsMapObr, CCodeListList>
{
public:
    CMapObrList();
    bool AcceptRecord(CRsMapObr& pictures) override;
};
