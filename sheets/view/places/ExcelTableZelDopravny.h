#pragma once

#include "sheets/view/base/ExcelTable.h"

// The railway register's traffic points of the node under the list's upper-case headers, found by
// their register number; the directorate's code becomes its seat.
class CExcelTableZelDopravny : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
