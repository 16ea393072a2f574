#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/organisations/RsSpoje.h"

// The contact entries of traffic points; the caller's condition chooses the point. The point's own
// columns join only when the general tables enumerate the columns.
class CSpojeDopravnyList : public CEntityList<CRsSpoje>
{
public:
    CSpojeDopravnyList();
    explicit CSpojeDopravnyList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsSpoje& contacts) override;
    void DefineColumns() override;
};
