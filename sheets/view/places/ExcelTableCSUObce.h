#pragma once

#include "codelists/RsObce.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The statistical office's municipalities of the node, found by their name within their
// municipality with extended powers, which is made with its name when the node lacks it.
class CExcelTableCSUObce : public CExcelSheetOf<CRsObce>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;
    std::vector<CZyrRecordset*> GetMemoLookups() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsObce> CreateSet() override;
};
