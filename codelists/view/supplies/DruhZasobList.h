#pragma once

#include "codelists/RsDruhZasob.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The list of the kinds of stock of a node; a locked row of the form beside it is not deleted.
class CDruhZasobList : public CEntityList<CRsDruhZasob, CCodeListList>
{
public:
    CDruhZasobList();
};
