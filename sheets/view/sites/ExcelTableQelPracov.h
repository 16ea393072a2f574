#pragma once

#include "sheets/view/base/ExcelTable.h"

// The workplaces of the node: found by the name (the new name renames), several of one code, with
// the building they are in.
class CExcelTableQelPracov : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
