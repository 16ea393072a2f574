#pragma once

#include "registers/resources/RsProstr.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The node's catalogue of means: found by the name (the new name renames), with its kind, its
// units and its classification codes, each code found or made by its value.
class CExcelTableQelProstr : public CExcelSheetOf<CRsProstr>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsProstr> CreateSet() override;
    void Store(CRsProstr& set) override;
};
