#pragma once

#include "app/entity/CodeListList.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The list of the purposes of use of a node; a locked row of the form beside it is not deleted.
class CUcelUzitiList : public CCodeListList
{
public:
    CUcelUzitiList();
};
