#pragma once

#include "sheets/view/contacts/ExcelTableSpoje.h"

// The contacts of the workplaces: found by the workplace's name and the contact text, the
// workplace made when the node lacks it.
class CExcelTableQelPracovSpoje : public CExcelTableSpoje
{
public:
    CExcelTableQelPracovSpoje(CExcelExchange* exchange, int tableNumber);

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
