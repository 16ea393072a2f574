#pragma once

#include "codelists/RsMJ.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The list of the units of measure of a node; a locked row of the form beside it is not deleted.
class CMjList : public CEntityList<CRsMJ, CCodeListList>
{
public:
    CMjList();
    // A valid unit of the client authority, the list's current row, is not deleted.
    bool CanDelete() override;
};
