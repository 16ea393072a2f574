#pragma once

#include "codelists/RsOrp.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The list of the municipalities with extended powers of a node; in the TPKV edition nothing is
// added.
class COrpList : public CEntityList<CRsOrp, CCodeListList>
{
public:
    COrpList();
    // An ORP with its district and region, as the municipalities list shows them too.
    static std::vector<CZyrColumnDecl> OrpColumns();
    bool CanAddNew() override;
};
