#pragma once

#include "registers/organisations/RsSpoje.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/contacts/ExcelTableSpoje.h"

class CRsPracov;

// The contacts of the workplaces: found by the workplace's name and the contact text, the
// workplace made when the node lacks it.
class CExcelTableQelPracovSpoje : public CExcelSheetOf<CRsSpoje, CExcelTableSpoje>
{
public:
    CExcelTableQelPracovSpoje(CExcelExchange* exchange, int tableNumber);

    QString GetExportOrderBy() override;

protected:
    long FindOwnerKey() override;
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsSpoje> CreateSet() override;
    void Store(CRsSpoje& set) override;

private:
    // The contacts' workplace, which the register attaches by class name.
    CZyrLookup<CRsPracov> m_pWorkplace;
};
