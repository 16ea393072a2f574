#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/infra/RsInfraRampy.h"

// The ramps with their track's number, in their own window or in a traffic point's form; the full
// column set adds the traffic point.
class CInfraRampyList : public CEntityList<CRsInfraRampy>
{
public:
    CInfraRampyList() = default;
    explicit CInfraRampyList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsInfraRampy& ramps) override;
    void DefineColumns() override;
};
