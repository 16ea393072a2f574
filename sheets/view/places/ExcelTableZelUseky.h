#pragma once

#include "registers/railway/infra/RsInfraUseky.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The railway register's line sections of the node under the list's upper-case headers, found by
// their identifier; their line and end points are linked, or made of what the row names.
class CExcelTableZelUseky : public CExcelSheetOf<CRsInfraUseky>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;
    std::vector<CZyrRecordset*> GetMemoLookups() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsInfraUseky> CreateSet() override;
};
