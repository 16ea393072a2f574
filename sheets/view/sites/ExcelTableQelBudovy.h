#pragma once

#include "sheets/view/base/ExcelTable.h"

// The buildings (or areas) of the node: found by the name (the new name renames), several of one
// code, with the owner, the address and its municipality, and the map object.
class CExcelTableQelBudovy : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
