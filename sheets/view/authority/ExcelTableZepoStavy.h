#pragma once

#include "sheets/view/authority/ExcelTableTPKVStockList.h"
#include "stock/reserves/RsZepoStav.h"

// The register's account states ("ZEPO_STAVY"): the own node's copy of the states, with the
// pairing and result rows of the last comparison, is replaced by the sheet's rows; the materials,
// reference means and stores the rows name are linked, or added when the copy lacks them.
class CExcelTableZepoStavy : public CExcelTpkvSheetOf<CRsZepoStav, CExcelTableTPKVStockList>
{
public:
    CExcelTableZepoStavy(CExcelExchange* exchange, int tableNumber);

    void BeforeImport() override;
    // Each row adds its state alone; the materials, means and stores are other tables.
    bool AppendsThroughMemos() const override { return true; }
    std::vector<CZyrRecordset*> GetMemoLookups() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsZepoStav> CreateSet() override;
    void Store(CRsZepoStav& set) override;

private:
    // The row number of the run; a failed row has used its number.
    long m_nRowNumber = 0;
};
