#pragma once

#include "sheets/view/authority/ExcelTableTPKV.h"

// The authority's sets of means ("TPKV_SOUPRAVY"): every row adds a member to a set, both means
// found by their names in the catalogue or added to it; a pair the sets already hold fails.
class CExcelTableTPKVSoupravy : public CExcelTableTPKV
{
public:
    CExcelTableTPKVSoupravy(CExcelExchange* exchange, int tableNumber);

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    void StoreRow() override;
};
