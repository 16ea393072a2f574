#pragma once

#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"
#include "registers/codes/RsAnPrjSkup.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The list of the measure groups of a node.
class COpaSkupList : public CEntityList<CRsAnPrjSkup, CCodeListList>
{
public:
    COpaSkupList();
};
