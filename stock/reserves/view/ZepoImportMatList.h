#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/reserves/RsZepoMat.h"

// The register's materials as imported, each beside its reference means; read only. A row opens
// the custodians' catalogue of the reference means.
class CZepoImportMatList : public CEntityList<CRsZepoMat>
{
public:
    CZepoImportMatList();

    bool AcceptRecord(CRsZepoMat& materials) override;
    void DefineColumns() override;
    bool CanDelete() override { return false; }
    bool CanAddNew() override { return false; }
    void OpenDetail() override;

    // The materials with their reference means, by name: also the preparation of the reference
    // materials' list.
    static void Prepare(CRsZepoMat& materials);
};
