#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/contracts/RsSmlouvyProstr.h"

// The items of the contract shown in the contract form, sorted by name.
class CSmlouvyProstrListCtrl : public CEntityList<CRsSmlouvyProstr>
{
public:
    explicit CSmlouvyProstrListCtrl(CZyrRecordset* pSet);

    bool AcceptRecord(CRsSmlouvyProstr& records) override;
    void DefineColumns() override;
};
