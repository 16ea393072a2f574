#pragma once

#include "registers/sites/RsPracov.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The workplaces of the node: found by the name (the new name renames), several of one code, with
// the building they are in.
class CExcelTableQelPracov : public CExcelSheetOf<CRsPracov>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsPracov> CreateSet() override;
};
