#pragma once

#include "registers/resources/RsProstr.h"
#include "sheets/view/authority/ExcelTableTPKV.h"

// The authority's catalogue of means ("TPKV_KATALOG") taken into the node's catalogue: a means is
// found by its name, or by its new name, and renamed to that; the authority's means that the sheet
// no longer holds are cancelled, and deleted where nothing uses them. Exported, it writes the
// register's reference means paired with one custodian's catalogue.
class CExcelTableTPKVKatalog : public CExcelTpkvSheetOf<CRsProstr>
{
public:
    using CExcelTpkvSheetOf::CExcelTpkvSheetOf;

    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    void BeforeImport() override;
    // A row writes its means alone; the marking of the cancelled means comes before the rows and their deletion
    // after them.
    std::optional<SRowMatch> GetRowMatch() override;
    void AfterImport() override;
    QString GetExportFilter() override;
    QString GetExportOrderBy() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsProstr> CreateSet() override;
    void Store(CRsProstr& set) override;
};
