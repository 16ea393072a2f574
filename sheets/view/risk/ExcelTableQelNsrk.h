#pragma once

#include "codelists/RsTpOpa.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The typical measures of the catalogue: found by the number in the own node (the new number
// renames), the whole description split over the two stored halves.
class CExcelTableQelNsrk : public CExcelSheetOf<CRsTpOpa>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;
    void AddColumnsToFetch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsTpOpa> CreateSet() override;
    void Store(CRsTpOpa& set) override;
};
