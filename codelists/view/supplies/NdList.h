#pragma once

#include "codelists/RsNd.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The list of the essential supplies of a node with their departments; a locked row of the form
// beside it is not deleted.
class CNdList : public CEntityList<CRsNd, CCodeListList>
{
public:
    CNdList();
};
