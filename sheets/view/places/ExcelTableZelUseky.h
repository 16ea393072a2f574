#pragma once

#include "sheets/view/base/ExcelTable.h"

// The railway register's line sections of the node under the list's upper-case headers, found by
// their identifier; their line and end points are linked, or made of what the row names.
class CExcelTableZelUseky : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
