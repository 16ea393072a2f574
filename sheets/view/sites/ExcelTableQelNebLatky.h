#pragma once

#include "registers/sites/RsNebLatky.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The hazardous substances of the node: found by the name, which the new name renames.
class CExcelTableQelNebLatky : public CExcelSheetOf<CRsNebLatky>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
};
