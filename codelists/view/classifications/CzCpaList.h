#pragma once

#include "codelists/RsCzCpa.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The list of the CZ-CPA classes of a node; a class of the form beside it is deleted only once
// cancelled.
class CCzCpaList : public CEntityList<CRsCzCpa, CCodeListList>
{
public:
    CCzCpaList();
};
