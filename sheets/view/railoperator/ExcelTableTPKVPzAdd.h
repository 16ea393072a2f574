#pragma once

#include "sheets/view/railoperator/ExcelTableTPKVPz.h"

// The authority's emergency stocks added ("TPKVPzAdd"): the stocks already stored stay, and each row adds to them.
class CExcelTableTPKVPzAdd : public CExcelTableTPKVPz
{
public:
    using CExcelTableTPKVPz::CExcelTableTPKVPz;

    void ClearEmergencyStocks() override {}
};
