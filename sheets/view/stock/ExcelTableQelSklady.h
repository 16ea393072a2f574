#pragma once

#include "registers/sites/RsSklady.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The node's warehouses: found by the name (the new name renames), with their building and
// workplace found or made by name and the store kind taken from its list by the exact text.
class CExcelTableQelSklady : public CExcelSheetOf<CRsSklady>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    void AddColumnsToFetch() override;
    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsSklady> CreateSet() override;
    void Store(CRsSklady& set) override;
};
