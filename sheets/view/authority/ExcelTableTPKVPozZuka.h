#pragma once

#include "sheets/view/authority/ExcelTableTPKV.h"
#include "stock/documents/RsEvidDokl.h"

// The requests of the state's organisational units to the logistics department
// ("TPKV_POZZUKA"): a row edits the own node's request of its identifier or adds one, with its
// date, state, reference numbers, the requesting unit, the delivering branch and the manager as
// texts. A column the workbook lacks leaves the request's value.
class CExcelTableTPKVPozZuka : public CExcelTpkvSheetOf<CRsEvidZukaPoz>
{
public:
    using CExcelTpkvSheetOf::CExcelTpkvSheetOf;

    void AddColumnsToFetch() override;
    QString GetExportOrderBy() override;
    // A row writes its request alone.
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsEvidZukaPoz> CreateSet() override;
    void Store(CRsEvidZukaPoz& set) override;
};
