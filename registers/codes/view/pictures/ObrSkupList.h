#pragma once

#include "product/entity/CodeListList.h"
#include "product/entity/EntityList.h"
#include "registers/codes/RsObrSkup.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The list of the image groups of a node.
class CObrSkupList : public CEntityList<CRsObrSkup, CCodeListList>
{
public:
    CObrSkupList();
};
