#pragma once

#include "sheets/view/base/ExcelTable.h"

// The hazardous substances of the node: found by the name, which the new name renames.
class CExcelTableQelNebLatky : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
