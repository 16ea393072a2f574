#pragma once

#include "registers/organisations/RsFunkce.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The functions of the units: found by the organisation, the unit's code and the function's name
// (the new name renames), the unit made under its parent when missing.
class CExcelTableQelOrgFunkce : public CExcelSheetOf<CRsFunkce>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    void AddColumnsToFetch() override;
    QString GetExportOrderBy() override;
    // A function writes its row alone: its unit (and the root made for it) are another table.
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsFunkce> CreateSet() override;
    void Store(CRsFunkce& set) override;
};
