#pragma once

#include "app/entity/CodeListList.h"
#include "app/entity/EntityList.h"
#include "registers/codes/RsTpOpa.h"

// The list of the typical-measure catalogue, shared by the nodes: every node may add and delete, as
// far as the user's rights allow.
class CTpOpaList : public CEntityList<CRsTpOpa, CCodeListList>
{
public:
    static constexpr int kTemplate = 1380;
    static constexpr int kReportTemplate = 1381;

    CTpOpaList();
    bool CanDelete() override;
    bool CanAddNew() override;
    bool CanOpenDetail() override;
};
