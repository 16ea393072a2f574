#pragma once

#include "maps/engine/objects/RsShp.h"
#include "product/entity/CodeListList.h"
#include "product/entity/EntityList.h"

// The map objects of any kind, as the wizards that pick one embed them.
class CShpList : public CEntityList<CRsShp, CCodeListList>
{
public:
    CShpList();

    // The group's name is a column of the list.
    bool AcceptRecord(CRsShp& objects) override;
};
