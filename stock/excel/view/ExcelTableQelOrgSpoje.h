#pragma once

#include "stock/excel/view/ExcelTable.h"

// The contacts of the organisations: found by the organisation's name and the contact text (the
// new text renames), the organisation made when the node lacks it, the kind typed by its name.
class CExcelTableQelOrgSpoje : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    // Only the contacts that belong to an organisation.
    QString GetExportFilter() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
