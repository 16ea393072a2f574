#pragma once

#include "sheets/view/base/ExcelTable.h"

// The statistical office's municipalities of the node, found by their name within their
// municipality with extended powers, which is made with its name when the node lacks it.
class CExcelTableCSUObce : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
