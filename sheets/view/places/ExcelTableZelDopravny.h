#pragma once

#include "registers/railway/infra/RsInfraDopravny.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The railway register's traffic points of the node under the list's upper-case headers, found by
// their register number; the directorate's code becomes its seat.
class CExcelTableZelDopravny : public CExcelSheetOf<CRsInfraDopravny>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsInfraDopravny> CreateSet() override;
    void Store(CRsInfraDopravny& set) override;
};
