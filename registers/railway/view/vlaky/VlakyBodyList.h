#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/vlaky/RsVlakyBody.h"

// The route points of the train shown in the train form, with their times and tracks.
class CVlakyBodyList : public CEntityList<CRsVlakyBody>
{
public:
    explicit CVlakyBodyList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsVlakyBody& points) override;
    void DefineColumns() override;
};
