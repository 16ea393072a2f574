#pragma once

#include "sheets/view/base/ExcelTable.h"

// The causes of emergencies: found by name in the own node, renamed by the new name.
class CExcelTableQelPriciny : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
