#pragma once

#include "codelists/RsDruhZasob.h"
#include "sheets/view/authority/ExcelTableTPKV.h"

// The authority's kinds of stock ("TPKV_CDZ"), found by the authority's identifier, else by
// their code; the codes are renamed out of the way before the sheet is read.
class CExcelTableTPKVCdz : public CExcelTpkvSheetOf<CRsDruhZasob>
{
public:
    using CExcelTpkvSheetOf::CExcelTpkvSheetOf;

    void BeforeImport() override;
    std::optional<SRowMatch> GetRowMatch() override;
    void AfterImport() override;

protected:
    const Columns& GetColumns() const override;
    void Store(CRsDruhZasob& set) override;
};
