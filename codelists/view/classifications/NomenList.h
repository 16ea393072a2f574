#pragma once

#include "codelists/RsNomen.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The list of the nomenclature items of a node.
class CNomenList : public CEntityList<CRsNomen, CCodeListList>
{
public:
    CNomenList();
};
