#pragma once

#include "sheets/view/base/ExcelTable.h"

// The yearly frequencies: found by name in the own node (the new name renames), with the frequency.
class CExcelTableQelMnoRok : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
