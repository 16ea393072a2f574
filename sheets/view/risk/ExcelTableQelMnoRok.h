#pragma once

#include "risk/codelists/RsMnoRok.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The yearly frequencies: found by name in the own node (the new name renames), with the frequency.
class CExcelTableQelMnoRok : public CExcelSheetOf<CRsMnoRok>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsMnoRok> CreateSet() override;
};
