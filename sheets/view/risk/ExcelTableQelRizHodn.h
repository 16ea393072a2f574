#pragma once

#include "risk/codelists/RsRizHodn.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The risk bands: found by their yearly threshold as a number (comma or point), which the new
// threshold changes, with the daily threshold, the index and the three assessments.
class CExcelTableQelRizHodn : public CExcelSheetOf<CRsRizHodn>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsRizHodn> CreateSet() override;
    void Store(CRsRizHodn& set) override;
};
