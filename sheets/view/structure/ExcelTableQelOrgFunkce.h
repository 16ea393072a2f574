#pragma once

#include "sheets/view/base/ExcelTable.h"

// The functions of the units: found by the organisation, the unit's code and the function's name
// (the new name renames), the unit made under its parent when missing.
class CExcelTableQelOrgFunkce : public CExcelTable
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
