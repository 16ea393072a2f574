#pragma once

#include "sheets/view/base/ExcelTable.h"

// The main data of the persons: found by the organisation's name and the person's identifier (the
// new identifier renames), the organisation made when the node lacks it, the permanent and the
// temporary address each the person's own.
class CExcelTableQelOsobyHlavni : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
