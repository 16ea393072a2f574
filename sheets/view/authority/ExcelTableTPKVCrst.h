#pragma once

#include "codelists/RsRezorty.h"
#include "sheets/view/authority/ExcelTableTPKV.h"

// The authority's departments ("TPKV_CRST"), found by their abbreviation; they count as the
// authority's rows only in its own edition of the program.
class CExcelTableTPKVCrst : public CExcelTpkvSheetOf<CRsRezorty>
{
public:
    using CExcelTpkvSheetOf::CExcelTpkvSheetOf;

    void BeforeImport() override;
    std::optional<SRowMatch> GetRowMatch() override;
    void AfterImport() override;

protected:
    const Columns& GetColumns() const override;
    void Store(CRsRezorty& set) override;
};
