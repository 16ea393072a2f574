#pragma once

#include "sheets/view/base/ExcelTable.h"

// The main data of the organisations: found by name in the own node (the new name renames), with
// the seat's address, the activity and the map object written through their lookups. Codes need
// not be unique here, so that a workbook filled by hand may repeat one.
class CExcelTableQelOrgHlavni : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
