#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/reserves/RsZepoDoklPol.h"

// The items of the documents prepared for the register, with their document's key, in the order
// they were stored; read only, quantities and prices as the register's texts.
class CZepoExportDoklPolList : public CEntityList<CRsZepoDoklPol>
{
public:
    CZepoExportDoklPolList();

    bool AcceptRecord(CRsZepoDoklPol& items) override;
    void DefineColumns() override;
    bool CanAddNew() override { return false; }
};
