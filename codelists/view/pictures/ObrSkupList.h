#pragma once

#include "codelists/RsObrSkup.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The list of the image groups of a node.
class CObrSkupList : public CEntityList<CRsObrSkup, CCodeListList>
{
public:
    CObrSkupList();
};
