#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/reserves/RsZepoProstr.h"

// The reference catalogue of means, by name.
class CZepoRefProstrList : public CEntityList<CRsZepoProstr>
{
public:
    CZepoRefProstrList();

    bool AcceptRecord(CRsZepoProstr& means) override;
    void DefineColumns() override;
};
