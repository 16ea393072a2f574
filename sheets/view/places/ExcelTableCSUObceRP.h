#pragma once

#include "codelists/RsOrp.h"
#include "sheets/view/base/ExcelSheetOf.h"

class CRsCzNuts;

// The statistical office's municipalities with extended powers of the node, found by their name
// (the office's code does not identify one), with the district and region they lie in.
class CExcelTableCSUObceRP : public CExcelSheetOf<CRsOrp>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsOrp> CreateSet() override;
    void Store(CRsOrp& set) override;

private:
    // A present code names the unit of the node that the row links, which takes the name.
    void StoreUnit(CRsCzNuts& unit, const CZyrMsExcelColumn* code, const CZyrMsExcelColumn* name);
};
