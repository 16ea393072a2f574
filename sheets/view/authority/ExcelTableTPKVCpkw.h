#pragma once

#include "codelists/RsUcelUziti.h"
#include "sheets/view/authority/ExcelTableTPKV.h"

// The purposes of use of the authority's reserves ("TPKV_CPKW"), found by the authority's
// identifier, else by their code; the codes are renamed out of the way before the sheet is read.
class CExcelTableTPKVCpkw : public CExcelTpkvSheetOf<CRsUcelUziti>
{
public:
    using CExcelTpkvSheetOf::CExcelTpkvSheetOf;

    void BeforeImport() override;
    std::optional<SRowMatch> GetRowMatch() override;
    void AfterImport() override;

protected:
    const Columns& GetColumns() const override;
    void Store(CRsUcelUziti& set) override;
};
