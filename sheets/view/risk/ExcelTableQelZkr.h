#pragma once

#include "sheets/view/base/ExcelTable.h"

// The abbreviations: found by the abbreviation in the own node (the new one renames), with the meaning.
class CExcelTableQelZkr : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
