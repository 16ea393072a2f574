#pragma once

#include "codelists/RsTpOpa.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The list of the typical-measure catalogue, shared by the nodes: every node may add and delete, as
// far as the user's rights allow.
class CTpOpaList : public CEntityList<CRsTpOpa, CCodeListList>
{
public:
    CTpOpaList();
    bool CanDelete() override;
    bool CanAddNew() override;
    bool CanOpenDetail() override;
};
