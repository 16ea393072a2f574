#pragma once

#include "sheets/view/base/ExcelTable.h"

// The impact coefficients: found by name in the own node (the new name renames), with the kind
// written as its text, the value and the group named.
class CExcelTableQelKoefDopad : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
    void AddColumnsToFetch() override;
};
