#pragma once

#include "sheets/view/means/ExcelTableQelZdroje.h"

// The node's resources of material means: the means of the catalogue with its unit, the purpose,
// store and group named only when filled, the owner's organisation and unit, and the quantities.
class CExcelTableQelZdrojeProstr : public CExcelTableQelZdroje
{
public:
    using CExcelTableQelZdroje::CExcelTableQelZdroje;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    void StoreRow() override;
};
