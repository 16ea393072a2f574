#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/vlaky/RsVlakyUseky.h"

// The line sections that the train shown in the train form runs over, with their end points.
class CVlakyUsekyList : public CEntityList<CRsVlakyUseky>
{
public:
    explicit CVlakyUsekyList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsVlakyUseky& sections) override;
    void DefineColumns() override;
};
