#pragma once

#include "sheets/view/authority/ExcelTableTPKVZdrojeZuka.h"

// The logistics headquarters' short list ("TPKV_ZDROJEZUKAUSTR"): as the department's, without
// the area, its quantity being the requested state and the initial quantity.
class CExcelTableTPKVZdrojeZukaUstr : public CExcelTableTPKVZdrojeZuka
{
public:
    using CExcelTableTPKVZdrojeZuka::CExcelTableTPKVZdrojeZuka;

protected:
    const Columns& GetColumns() const override;
    void Store(CRsAnZdrojeProstr& set) override;
};
