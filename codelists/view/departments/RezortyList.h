#pragma once

#include "codelists/RsRezorty.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The list of the departments of a node; a locked row of the form beside it is not deleted.
class CRezortyList : public CEntityList<CRsRezorty, CCodeListList>
{
public:
    CRezortyList();
};
