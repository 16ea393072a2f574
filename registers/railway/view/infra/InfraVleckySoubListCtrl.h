#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/infra/RsInfraVleckySoub.h"

// The documents of a siding in their order, listed inside the siding's form, with whether each
// has its stored file.
class CInfraVleckySoubListCtrl : public CEntityList<CRsInfraVleckySoub>
{
public:
    CInfraVleckySoubListCtrl() = default;
    explicit CInfraVleckySoubListCtrl(CZyrRecordset* pSet);

    bool AcceptRecord(CRsInfraVleckySoub& documents) override;
    void DefineColumns() override;
};
