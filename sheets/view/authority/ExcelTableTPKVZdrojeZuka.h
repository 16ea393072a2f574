#pragma once

#include "sheets/view/authority/ExcelTableTPKVResource.h"

// The logistics department's short list of resources ("TPKV_ZDROJEZUKA"): identifier, means by
// name, organisation and unit, warehouse, quantity, area and note.
class CExcelTableTPKVZdrojeZuka : public CExcelTableTPKVResource
{
public:
    using CExcelTableTPKVResource::CExcelTableTPKVResource;

    void AddColumnsToFetch() override;
    QString GetExportOrderBy() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsAnZdrojeProstr> CreateSet() override;
    void Store(CRsAnZdrojeProstr& set) override;

    // The columns up to the quantity.
    static Columns LeadingColumns();
    // The identifier, means, owner and warehouse of the row.
    void StoreOwner(CRsAnZdroje& set);
};
