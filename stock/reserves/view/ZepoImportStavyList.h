#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/reserves/RsZepoStav.h"

// The register's account states as imported, in the order of the sheet, with their material, means
// and store; read only. A row opens the custodians' accounting items of the same group, store,
// means and price index.
class CZepoImportStavyList : public CEntityList<CRsZepoStav>
{
public:
    CZepoImportStavyList();

    bool AcceptRecord(CRsZepoStav& states) override;
    void DefineColumns() override;
    bool CanDelete() override { return false; }
    bool CanAddNew() override { return false; }
    void OpenDetail() override;
};
