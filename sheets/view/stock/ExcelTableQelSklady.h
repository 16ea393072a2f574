#pragma once

#include "sheets/view/base/ExcelTable.h"

// The node's warehouses: found by the name (the new name renames), with their building and
// workplace found or made by name and the store kind taken from its list by the exact text.
class CExcelTableQelSklady : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    void AddColumnsToFetch() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
