#pragma once

#include "codelists/RsAnPrjSkup.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The list of the measure groups of a node.
class COpaSkupList : public CEntityList<CRsAnPrjSkup, CCodeListList>
{
public:
    COpaSkupList();
};
