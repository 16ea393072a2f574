#pragma once

#include "sheets/view/base/ExcelTable.h"

// The persons in the functions: found by the function (organisation, unit code, name) and the
// person of the unit's organisation; the function, its unit and the person are made when missing.
class CExcelTableQelOsobyFunkce : public CExcelTable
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
