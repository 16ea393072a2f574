#pragma once

#include "sheets/view/authority/ExcelTableTPKV.h"

// The CZ-CPA classification ("CZ-CPA"): every row of the node's copy comes from the sheet, found
// by its code; the sheet's section rows, one letter each, are not classes of their own.
class CExcelTableTPKVCzCpa : public CExcelTableTPKV
{
public:
    using CExcelTableTPKV::CExcelTableTPKV;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    bool AcceptRowForImport() override;
    void BeforeImport() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
    void AfterImport() override;
};
