#pragma once

#include "sheets/view/base/ExcelTable.h"

// The register's stock state of the node's resources of means: a row replaces the register's
// quantity, total price and price index of the resource of its identifier, empties its register
// unit price and fills only what the resource does not have yet; a new resource is made whole.
class CExcelTableQelEvidZepoStav : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
