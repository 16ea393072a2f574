#pragma once

#include "sheets/view/base/ExcelTable.h"

// The node's crisis-management groups: found by the identifier (the new identifier renumbers),
// with the group type from its code list.
class CExcelTableQelSkupiny : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
