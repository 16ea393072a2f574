#pragma once

#include "codelists/RsObce.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The list of the municipalities of a node with their ORP, district and region; municipalities are
// added only by the import of the territorial code lists.
class CObceList : public CEntityList<CRsObce, CCodeListList>
{
public:
    CObceList();
    // New is offered on the own node, where it points the user to the import.
    bool CanAddNew() override;
    void AddNewRecord() override;
};
