#pragma once

#include "app/entity/CodeListList.h"
#include "registers/codes/view/CodeListsTemplateIds.h"
#include "registers/contracts/view/ContractsTemplateIds.h"

// The list of the image groups of a node.
class CObrSkupList : public CCodeListList
{
public:
    CObrSkupList();
};
