#pragma once

#include "sheets/view/base/ExcelTable.h"

// The typical measures of the catalogue: found by the number in the own node (the new number
// renames), the whole description split over the two stored halves.
class CExcelTableQelNsrk : public CExcelTable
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
