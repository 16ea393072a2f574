#pragma once

#include "sheets/view/base/ExcelTable.h"

// The node's catalogue of means: found by the name (the new name renames), with its kind, its
// units and its classification codes, each code found or made by its value.
class CExcelTableQelProstr : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
