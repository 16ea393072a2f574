#pragma once

#include "registers/organisations/RsOrgStrukt.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The units of the organisations' structures below their roots: found by the organisation and the
// code relative to its root, a new unit hung under the unit of its parent code (or the root, made
// when missing), renamed by the new name.
class CExcelTableQelOrgStrukt : public CExcelSheetOf<CRsOrgStrukt>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    void AddColumnsToFetch() override;
    // The units below the roots only.
    QString GetExportFilter() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsOrgStrukt> CreateSet() override;
    void Store(CRsOrgStrukt& set) override;
};
