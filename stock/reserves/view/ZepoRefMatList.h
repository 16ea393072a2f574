#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/reserves/RsZepoMat.h"

// The register's materials beside their reference means, value by value, with the flags of where
// they differ. Materials come only with the register's states: no new one here.
class CZepoRefMatList : public CEntityList<CRsZepoMat>
{
public:
    CZepoRefMatList();

    bool AcceptRecord(CRsZepoMat& materials) override;
    void DefineColumns() override;
    bool CanAddNew() override { return false; }
};
