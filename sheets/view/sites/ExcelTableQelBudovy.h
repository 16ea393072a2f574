#pragma once

#include "registers/sites/RsBudovy.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The buildings (or areas) of the node: found by the name (the new name renames), several of one
// code, with the owner, the address and its municipality, and the map object.
class CExcelTableQelBudovy : public CExcelSheetOf<CRsBudovy>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsBudovy> CreateSet() override;
    void Store(CRsBudovy& set) override;
};
