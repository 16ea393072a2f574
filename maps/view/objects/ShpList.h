#pragma once

#include "mapengine/objects/RsShp.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The map objects of any kind, as the wizards that pick one embed them.
class CShpList : public CEntityList<CRsShp, CCodeListList>
{
public:
    CShpList();

    // The group's name is a column of the list.
    bool AcceptRecord(CRsShp& objects) override;
};
