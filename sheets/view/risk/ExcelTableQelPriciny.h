#pragma once

#include "risk/consequences/RsPriciny.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The causes of emergencies: found by name in the own node, renamed by the new name.
class CExcelTableQelPriciny : public CExcelSheetOf<CRsPriciny>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsPriciny> CreateSet() override;
};
