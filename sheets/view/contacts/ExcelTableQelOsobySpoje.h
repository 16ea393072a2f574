#pragma once

#include "registers/organisations/RsSpoje.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/contacts/ExcelTableSpoje.h"

class CRsOsoby;

// The contacts of the persons: found by the person (organisation and identifier) and the contact
// text; a person the node lacks is made with its names and organisation.
class CExcelTableQelOsobySpoje : public CExcelSheetOf<CRsSpoje, CExcelTableSpoje>
{
public:
    CExcelTableQelOsobySpoje(CExcelExchange* exchange, int tableNumber);

    QString GetExportOrderBy() override;

protected:
    long FindOwnerKey() override;
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsSpoje> CreateSet() override;
    void Store(CRsSpoje& set) override;

private:
    // The contacts' person, which the register attaches by class name.
    CZyrLookup<CRsOsoby> m_pPerson;
};
