#pragma once

#include "risk/places/RsRizMista.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The places of origin of emergencies: found by name in the own node (the new name renames), with
// their group, building and map objects named; a map object made here gets the kind of its column.
class CExcelTableQelRizMista : public CExcelSheetOf<CRsRizMista>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsRizMista> CreateSet() override;
    void Store(CRsRizMista& set) override;
};
