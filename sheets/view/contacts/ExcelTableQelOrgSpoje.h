#pragma once

#include "registers/organisations/RsSpoje.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/contacts/ExcelTableSpoje.h"

// The contacts of the organisations: found by the organisation's name and the contact text, the
// organisation made when the node lacks it.
class CExcelTableQelOrgSpoje : public CExcelSheetOf<CRsSpoje, CExcelTableSpoje>
{
public:
    CExcelTableQelOrgSpoje(CExcelExchange* exchange, int tableNumber);

    QString GetExportOrderBy() override;

protected:
    long FindOwnerKey() override;
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsSpoje> CreateSet() override;
    void Store(CRsSpoje& set) override;
};
