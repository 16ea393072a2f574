#pragma once

#include "app/entity/CodeListList.h"
#include "app/entity/EntityList.h"
#include "registers/codes/RsOrp.h"

// The list of the municipalities with extended powers of a node; in the TPKV edition nothing is
// added.
class COrpList : public CEntityList<CRsOrp, CCodeListList>
{
public:
    static constexpr int kTemplate = 1373;
    static constexpr int kReportTemplate = 1256;

    COrpList();
    // An ORP with its district and region, as the municipalities list shows them too.
    static std::vector<CZyrColumnDecl> OrpColumns();
    bool CanAddNew() override;
};
