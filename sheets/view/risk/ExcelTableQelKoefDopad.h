#pragma once

#include "risk/codelists/RsKoefDopad.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The impact coefficients: found by name in the own node (the new name renames), with the kind
// written as its text, the value and the group named.
class CExcelTableQelKoefDopad : public CExcelSheetOf<CRsKoefDopad>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;
    void AddColumnsToFetch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsKoefDopad> CreateSet() override;
    void Store(CRsKoefDopad& set) override;
};
