#pragma once

#include "sheets/view/authority/ExcelTableTPKVResource.h"

class CRsAnZdroje;

// The logistics department's short list of resources ("TPKV_ZDROJEZUKA"): identifier, means by
// name, organisation and unit, warehouse, quantity, area and note.
class CExcelTableTPKVZdrojeZuka : public CExcelTableTPKVResource
{
public:
    using CExcelTableTPKVResource::CExcelTableTPKVResource;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    void AddColumnsToFetch() override;
    QString GetExportOrderBy() override;
    void StoreRow() override;

protected:
    enum EZukaColumn : size_t
    {
        kZukaIdeAnZdroje,
        kZukaNazProstr,
        kZukaNazOrg,
        kZukaWbs,
        kZukaTreeName,
        kZukaNazSkladu,
        kZukaMnoStav,
    };
    // The columns up to the quantity.
    void AddLeadingColumns();
    // The identifier, means, owner and warehouse of the row.
    void StoreOwner(CRsAnZdroje& set);
};
