#pragma once

#include "sheets/view/authority/ExcelTableTPKV.h"

// The authority's units of measure ("TPKV_CMJ"), found by their abbreviation.
class CExcelTableTPKVCmj : public CExcelTableTPKV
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
