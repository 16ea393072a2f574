#pragma once

#include "maps/RsMapObr.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The map icons of a node by name, with their hot spots.
class CMapObrList : public CEntityList<CRsMapObr, CCodeListList>
{
public:
    CMapObrList();
    bool AcceptRecord(CRsMapObr& pictures) override;
};
