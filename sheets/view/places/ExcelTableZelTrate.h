#pragma once

#include "sheets/view/base/ExcelTable.h"

// The railway register's lines of the node under the list's upper-case headers, found by their
// identifier.
class CExcelTableZelTrate : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
