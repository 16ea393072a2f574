#pragma once

#include "sheets/view/contacts/ExcelTableSpoje.h"

// The contacts of the persons: found by the person (organisation and identifier) and the contact
// text; a person the node lacks is made with its names and organisation.
class CExcelTableQelOsobySpoje : public CExcelTableSpoje
{
public:
    CExcelTableQelOsobySpoje(CExcelExchange* exchange, int tableNumber);

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
