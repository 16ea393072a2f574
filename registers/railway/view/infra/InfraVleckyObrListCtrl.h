#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/infra/RsInfraVleckyObr.h"

// The pictures of a siding in their order, listed inside the siding's form.
class CInfraVleckyObrListCtrl : public CEntityList<CRsInfraVleckyObr>
{
public:
    CInfraVleckyObrListCtrl() = default;
    explicit CInfraVleckyObrListCtrl(CZyrRecordset* pSet);

    bool AcceptRecord(CRsInfraVleckyObr& pictures) override;
    void DefineColumns() override;
};
