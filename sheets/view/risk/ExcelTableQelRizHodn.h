#pragma once

#include "sheets/view/base/ExcelTable.h"

// The risk bands: found by their yearly threshold as a number (comma or point), which the new
// threshold changes, with the daily threshold, the index and the three assessments.
class CExcelTableQelRizHodn : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
