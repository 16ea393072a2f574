#pragma once

#include "sheets/view/authority/ExcelTableTPKV.h"

// The authority's departments ("TPKV_CRST"), found by their abbreviation; they count as the
// authority's rows only in its own edition of the program.
class CExcelTableTPKVCrst : public CExcelTableTPKV
{
public:
    using CExcelTableTPKV::CExcelTableTPKV;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    void BeforeImport() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
    void AfterImport() override;
};
