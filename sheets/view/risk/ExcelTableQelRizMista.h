#pragma once

#include "sheets/view/base/ExcelTable.h"

// The places of origin of emergencies: found by name in the own node (the new name renames), with
// their group, building and map objects named; a map object made here gets the kind of its column.
class CExcelTableQelRizMista : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
