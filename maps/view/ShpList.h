#pragma once

#include "app/entity/CodeListList.h"
#include "app/entity/EntityList.h"
#include "maps/engine/RsShp.h"

// The map objects of any kind, as the wizards that pick one embed them.
class CShpList : public CEntityList<CRsShp, CCodeListList>
{
public:
    CShpList();

    // The group's name is a column of the list.
    bool AcceptRecord(CRsShp& objects) override;
};
