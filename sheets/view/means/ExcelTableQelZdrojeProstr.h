#pragma once

#include "registers/resources/RsAnZdroje.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/means/ExcelTableQelZdroje.h"

// The node's resources of material means: the means of the catalogue with its unit, the purpose,
// store and group named only when filled, the owner's organisation and unit, and the quantities.
class CExcelTableQelZdrojeProstr : public CExcelSheetOf<CRsAnZdrojeProstr, CExcelTableQelZdroje>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    // The catalogue, the stores, the purposes, the groups and the contracts the rows find or add.
    std::vector<CZyrRecordset*> GetMemoLookups() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsAnZdrojeProstr> CreateSet() override;
    void Store(CRsAnZdrojeProstr& set) override;
};
