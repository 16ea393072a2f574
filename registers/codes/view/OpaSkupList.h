#pragma once

#include "app/entity/CodeListList.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The list of the measure groups of a node.
class COpaSkupList : public CCodeListList
{
public:
    COpaSkupList();
};
