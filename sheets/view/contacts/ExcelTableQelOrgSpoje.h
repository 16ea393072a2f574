#pragma once

#include "sheets/view/contacts/ExcelTableSpoje.h"

// The contacts of the organisations: found by the organisation's name and the contact text, the
// organisation made when the node lacks it.
class CExcelTableQelOrgSpoje : public CExcelTableSpoje
{
public:
    CExcelTableQelOrgSpoje(CExcelExchange* exchange, int tableNumber);

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
