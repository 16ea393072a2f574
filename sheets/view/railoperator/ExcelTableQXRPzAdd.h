#pragma once

#include "registers/resources/RsAnZdroje.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/railoperator/ExcelTableQXRResource.h"

// The railway operator's emergency stocks: every row is one resource of means in the store and
// record store that the stores sheet made under the identifier "VJ ÚL", with the unit named by
// that record store and the inventory group of the accounting kind "P".
class CExcelTableQXRPzAdd : public CExcelSheetOf<CRsAnZdrojeProstr, CExcelTableQXRResource>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsAnZdrojeProstr> CreateSet() override;
    void Store(CRsAnZdrojeProstr& set) override;
    QString ResourceName() const override;

private:
    QString StoreIdent() const;
    QString ResourceIdent() const;
};
