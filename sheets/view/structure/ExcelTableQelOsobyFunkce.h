#pragma once

#include "registers/persons/RsOsobyFunkce.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The persons in the functions: found by the function (organisation, unit code, name) and the
// person of the unit's organisation; the function, its unit and the person are made when missing.
class CExcelTableQelOsobyFunkce : public CExcelSheetOf<CRsOsobyFunkce>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    void AddColumnsToFetch() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsOsobyFunkce> CreateSet() override;
    void Store(CRsOsobyFunkce& set) override;
};
