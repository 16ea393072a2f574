#pragma once

#include "sheets/view/base/ExcelTable.h"

// The units of the organisations' structures below their roots: found by the organisation and the
// code relative to its root, a new unit hung under the unit of its parent code (or the root, made
// when missing), renamed by the new name.
class CExcelTableQelOrgStrukt : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    void AddColumnsToFetch() override;
    // The units below the roots only.
    QString GetExportFilter() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
