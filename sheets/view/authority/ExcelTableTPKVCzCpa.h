#pragma once

#include "codelists/RsCzCpa.h"
#include "sheets/view/authority/ExcelTableTPKV.h"

// The CZ-CPA classification ("CZ-CPA"): every row of the node's copy comes from the sheet, found
// by its code; the sheet's section rows, one letter each, are not classes of their own.
class CExcelTableTPKVCzCpa : public CExcelTpkvSheetOf<CRsCzCpa>
{
public:
    using CExcelTpkvSheetOf::CExcelTpkvSheetOf;

    bool AcceptRowForImport() override;
    void BeforeImport() override;
    std::optional<SRowMatch> GetRowMatch() override;
    void AfterImport() override;

protected:
    const Columns& GetColumns() const override;
    void Store(CRsCzCpa& set) override;
};
