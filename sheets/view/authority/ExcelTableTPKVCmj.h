#pragma once

#include "codelists/RsMJ.h"
#include "sheets/view/authority/ExcelTableTPKV.h"

// The authority's units of measure ("TPKV_CMJ"), found by their abbreviation.
class CExcelTableTPKVCmj : public CExcelTpkvSheetOf<CRsMJ>
{
public:
    using CExcelTpkvSheetOf::CExcelTpkvSheetOf;

    void BeforeImport() override;
    std::optional<SRowMatch> GetRowMatch() override;
    void AfterImport() override;

protected:
    const Columns& GetColumns() const override;
    void Store(CRsMJ& set) override;
};
