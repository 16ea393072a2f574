#pragma once

#include "registers/organisations/RsOrg.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The main data of the organisations: found by name in the own node (the new name renames), with
// the seat's address, the activity and the map object written through their lookups. Codes need
// not be unique here, so that a workbook filled by hand may repeat one.
class CExcelTableQelOrgHlavni : public CExcelSheetOf<CRsOrg>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsOrg> CreateSet() override;
    void Store(CRsOrg& set) override;
};
