#pragma once

#include "registers/resources/RsSkupiny.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The node's crisis-management groups: found by the identifier (the new identifier renumbers),
// with the group type from its code list.
class CExcelTableQelSkupiny : public CExcelSheetOf<CRsSkupiny>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsSkupiny> CreateSet() override;
    void Store(CRsSkupiny& set) override;
};
