#pragma once

#include "codelists/RsNd.h"
#include "sheets/view/authority/ExcelTableTPKV.h"

// The authority's necessary supplies ("TPKV_CND"), found by the authority's identifier, else by
// their code; the codes are renamed out of the way before the sheet is read. A supply links the
// department it names, which saving adds when the node has none of that name.
class CExcelTableTPKVCnd : public CExcelTpkvSheetOf<CRsNd>
{
public:
    using CExcelTpkvSheetOf::CExcelTpkvSheetOf;

    void BeforeImport() override;
    std::optional<SRowMatch> GetRowMatch() override;
    void AfterImport() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsNd> CreateSet() override;
    void Store(CRsNd& set) override;
};
