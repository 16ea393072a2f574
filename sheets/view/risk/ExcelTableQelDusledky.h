#pragma once

#include "risk/consequences/RsDusledky.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The consequences of emergencies: found by name in the own node (the new name renames), with
// their group named and their average impact.
class CExcelTableQelDusledky : public CExcelSheetOf<CRsDusledky>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsDusledky> CreateSet() override;
};
