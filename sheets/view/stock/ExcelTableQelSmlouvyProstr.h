#pragma once

#include "sheets/view/base/ExcelTable.h"

class CRsProstr;

// The items of the node's contracts: found by the contract's number and the means name, saved
// under the contract of that number. A means the catalogue lacks is added to it with the row's
// unit and codes; one already there is left as it is.
class CExcelTableQelSmlouvyProstr : public CExcelTable
{
public:
    CExcelTableQelSmlouvyProstr(CExcelExchange* exchange, int tableNumber);
    ~CExcelTableQelSmlouvyProstr() override;

    void DefineColumns() override;
    // None when the catalogue cannot be opened for adding means.
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;

private:
    void AddCatalogueMeans();

    std::unique_ptr<CRsProstr> m_pNewProstr;
};
