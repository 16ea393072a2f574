#pragma once

#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"
#include "registers/codes/RsObrSkup.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The list of the image groups of a node.
class CObrSkupList : public CEntityList<CRsObrSkup, CCodeListList>
{
public:
    CObrSkupList();
};
