#pragma once

#include "sheets/view/base/ExcelTable.h"

// The parameters of the catalogue's means: found by the means, the parameter and the value, so
// that a changed value adds a row; a text parameter keeps the text, any other the number.
class CExcelTableQelProstrPar : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    void AddColumnsToFetch() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;

private:
    bool IsTextValue(long parameterKind) const;
};
