#pragma once

#include "sheets/view/authority/ExcelTableTPKV.h"

// The authority's kinds of stock ("TPKV_CDZ"), found by the authority's identifier, else by
// their code; the codes are renamed out of the way before the sheet is read.
class CExcelTableTPKVCdz : public CExcelTableTPKV
{
public:
    using CExcelTableTPKV::CExcelTableTPKV;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    void BeforeImport() override;
    QString GetRecordCondition() override;
    QString GetAlternativeRecordCondition() override;
    void StoreRow() override;
    void AfterImport() override;
};
