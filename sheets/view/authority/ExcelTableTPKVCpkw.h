#pragma once

#include "sheets/view/authority/ExcelTableTPKV.h"

// The purposes of use of the authority's reserves ("TPKV_CPKW"), found by the authority's
// identifier, else by their code; the codes are renamed out of the way before the sheet is read.
class CExcelTableTPKVCpkw : public CExcelTableTPKV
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
