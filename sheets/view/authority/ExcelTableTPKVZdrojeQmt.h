#pragma once

#include "sheets/view/authority/ExcelTableTPKVZdroje.h"

// A material-reserve custodian's stock list ("TPKV_ZDROJEQMT"): the authority's stock list with
// the custodian's own identifiers, which find the resource to edit, its sub-item, batch and
// charge, precise unit price, organisation, unit, processor and warehouse.
class CExcelTableTPKVZdrojeQmt : public CExcelTableTPKVZdroje
{
public:
    CExcelTableTPKVZdrojeQmt(CExcelExchange* exchange, int tableNumber);

    void AddColumnsToFetch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsAnZdrojeProstr> CreateSet() override;
    void Store(CRsAnZdrojeProstr& set) override;
};
