#pragma once

#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"
#include "registers/codes/RsNomen.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The list of the nomenclature items of a node.
class CNomenList : public CEntityList<CRsNomen, CCodeListList>
{
public:
    CNomenList();
};
