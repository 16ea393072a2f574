#pragma once

#include "registers/railway/infra/RsInfraTrate.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The railway register's lines of the node under the list's upper-case headers, found by their
// identifier.
class CExcelTableZelTrate : public CExcelSheetOf<CRsInfraTrate>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
};
