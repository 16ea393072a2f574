#pragma once

#include "app/entity/CodeListList.h"
#include "app/entity/EntityList.h"
#include "registers/codes/RsObr.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The list of the pictures of a node, only those of the image group that the opener chose when it
// chose one.
class CObrList : public CEntityList<CRsObr, CCodeListList>
{
public:
    CObrList();
    bool AcceptRecordset(CZyrRecordset* pSet) override;
};
