#pragma once

#include "codelists/RsZkr.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The abbreviations: found by the abbreviation in the own node (the new one renames), with the meaning.
class CExcelTableQelZkr : public CExcelSheetOf<CRsZkr>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsZkr> CreateSet() override;
};
