#pragma once

#include "sheets/view/base/ExcelTable.h"

class CRsCzNuts;

// The statistical office's municipalities with extended powers of the node, found by their name
// (the office's code does not identify one), with the district and region they lie in.
class CExcelTableCSUObceRP : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;

private:
    // A present code names the unit of the node that the row links, which takes the name.
    void StoreUnit(CRsCzNuts& unit, const CZyrMsExcelColumn* code, const CZyrMsExcelColumn* name);
};
