#pragma once

#include "sheets/view/authority/ExcelTableTPKV.h"
#include "stock/plans/RsEvidPlanProstr.h"

// The authority's plan of means ("TPKV_PLANPROSTR"): every row becomes a new means offered for
// receipt plans, with the register's codes, name, units and coefficients as texts. A faulty row
// asks whether to go on; after the sheet the user may open the list of the planned means, which
// opens once the import is committed.
class CExcelTableTPKVPlanProstr : public CExcelTpkvSheetOf<CRsEvidPlanProstr>
{
public:
    CExcelTableTPKVPlanProstr(CExcelExchange* exchange, int tableNumber);

    void AfterImport() override;
    // Each row adds its means alone.
    bool AppendsThroughMemos() const override { return true; }

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsEvidPlanProstr> CreateSet() override;
    void Store(CRsEvidPlanProstr& set) override;
};
