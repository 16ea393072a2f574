#pragma once

#include "codelists/RsUcelUziti.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The list of the purposes of use of a node; a locked row of the form beside it is not deleted.
class CUcelUzitiList : public CEntityList<CRsUcelUziti, CCodeListList>
{
public:
    CUcelUzitiList();
};
