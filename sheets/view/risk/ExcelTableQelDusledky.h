#pragma once

#include "sheets/view/base/ExcelTable.h"

// The consequences of emergencies: found by name in the own node (the new name renames), with
// their group named and their average impact.
class CExcelTableQelDusledky : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
