#pragma once

#include "registers/resources/RsProstrSoupr.h"
#include "sheets/view/authority/ExcelTableTPKV.h"

// The authority's sets of means ("TPKV_SOUPRAVY"): every row adds a member to a set, both means
// found by their names in the catalogue or added to it; a pair the sets already hold fails.
class CExcelTableTPKVSoupravy : public CExcelTpkvSheetOf<CRsProstrSoupr>
{
public:
    CExcelTableTPKVSoupravy(CExcelExchange* exchange, int tableNumber);

    // Each row adds its member alone; the means are the catalogue's.
    bool AppendsThroughMemos() const override { return true; }
    // The member's means.
    std::vector<CZyrRecordset*> GetMemoLookups() override;
    // The set's means, which asks the member's memo.
    std::vector<CZyrRecordset*> GetMemoLookupsUnderAnotherName() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsProstrSoupr> CreateSet() override;
    void Store(CRsProstrSoupr& set) override;
};
