#pragma once

#include "app/entity/CodeListList.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The list of the nomenclature items of a node.
class CNomenList : public CCodeListList
{
public:
    CNomenList();
};
